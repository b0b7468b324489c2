// SPDX-License-Identifier: MIT
#pragma once

// Makes every write of this process fail beyond `bytes` into a file, the
// way a full disk does, for as long as the object lives. The signal that
// would end the process is ignored meanwhile, so the write reports EFBIG.
// Both are restored when the object goes away, also when a test fails.

#include <sys/resource.h>

#include <csignal>

namespace korset::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    if (!active_) std::signal(SIGXFSZ, saved_handler_);
  }
  ~FileSizeLimit() {
    if (!active_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, saved_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  /// False when the limit could not be set; the test cannot run then.
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace korset::testing
