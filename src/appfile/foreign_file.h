// SPDX-License-Identifier: MIT
#pragma once

// Telling a file that is plainly something else (a picture, a text, an
// archive) from an application file, so that an author who picked the
// wrong file hears what it is rather than where its bytes stopped making
// sense.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korset {

/// How many leading bytes DescribeForeignFile looks at.
inline constexpr std::size_t kForeignFileHead = 4096;

/// What the file whose first bytes are `head` (at most kForeignFileHead of
/// them) and whose size is `size` is, when that is not an application file:
/// "an empty file", "a bitmap (BMP) image", "a text file", … Nothing when it
/// may be an application file.
std::optional<std::string> DescribeForeignFile(std::string_view head, std::uint64_t size);

}  // namespace korset
