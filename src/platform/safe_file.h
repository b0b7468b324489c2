// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korset {

/// Replaces the file at `path` with `data` so that the file is never torn:
/// the bytes go to a new file beside it, are flushed to disk, and the new
/// file is renamed over the old one. On failure the old file is untouched,
/// the new one removed, and `error` says why.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view data,
                         std::string* error = nullptr);

}  // namespace korset
