// SPDX-License-Identifier: MIT
#pragma once

// The memory this process holds, from the kernel's count: right also under
// the sanitizers, which keep a heap of their own.

#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace korset::testing {

inline std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// How much more the process holds than `before` (0 when it holds less).
inline std::size_t GrownSince(std::size_t before) {
  const std::size_t now = ResidentBytes();
  return now > before ? now - before : 0;
}

}  // namespace korset::testing
