// SPDX-License-Identifier: MIT
#include "platform/file_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korset {

// Asks stat first, so that a folder or a device gets its own answer and only a regular file is
// opened. The open then tests the actual permission, and the size is compared last, so an
// unreadable file is reported as such even when it is also too large.
std::string WhyNotReadable(const std::filesystem::path& path, std::uint64_t limit) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "not found";
    return std::string("not readable (") + std::strerror(errno) + ")";
  }
  if (S_ISDIR(st.st_mode)) return "a folder, not a file";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  // O_NONBLOCK keeps the open from hanging should the path have become a FIFO since the stat.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) return "not readable (permission denied)";
    return std::string("not readable (") + std::strerror(errno) + ")";
  }
  ::close(fd);
  if (static_cast<std::uint64_t>(st.st_size) > limit)
    return "larger than " + std::to_string(limit) + " bytes";
  return {};
}

}  // namespace korset
