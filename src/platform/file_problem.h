// SPDX-License-Identifier: MIT
#pragma once

// Why a file could not be opened for reading, in a few words for the user.

#include <filesystem>
#include <string>

namespace korset {

/// "not found", "a folder, not a file", "not a regular file", "not readable
/// (permission denied)", or "not readable (…)" with the system's reason;
/// empty when the file can be opened.
std::string WhyNotReadable(const std::filesystem::path& path);

}  // namespace korset
