// SPDX-License-Identifier: MIT
#pragma once

// Why a file could not be opened for reading, in a few words for the user.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace korset {

/// "not found", "a folder, not a file", "not a regular file", "not readable
/// (permission denied)", or "not readable (…)" with the system's reason;
/// "larger than N bytes" for a file beyond `limit`, the most that its
/// reader takes; empty when the file can be opened.
std::string WhyNotReadable(const std::filesystem::path& path,
                           std::uint64_t limit = std::numeric_limits<std::uint64_t>::max());

}  // namespace korset
