// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace korset {

/// What identifies one state of a file: where it is and when it last
/// changed. Two equal stamps mean no one wrote the file in between.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

}  // namespace korset
