// SPDX-License-Identifier: MIT
#pragma once

// Files of the application directory named the way the application names
// them: with backslashes, and in whatever letter case the author typed.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/codec.h"
#include "platform/text_case.h"

namespace korset {

/// The file that `name` (UTF-8) names inside `app_dir`. Backslashes separate
/// components; a component missing under its exact name is matched without
/// regard to letter case. A name that would leave the directory (absolute,
/// with a drive letter, or with a ".." component) or that is empty names no
/// file: nullopt; so does one that symbolic links lead out of the directory
/// (a link that stays inside is followed). The file itself need not exist:
/// then its folder must be inside.
std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             std::string_view name);

/// The same for a name in the application's code page.
std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             std::string_view name, const Codec& codec);

/// Where `app_dir` leads once every symbolic link is followed; nullopt for a
/// loop of links. A player finds it once, when it starts: its directory
/// stays the one it started in.
std::optional<std::filesystem::path> RealAppDir(const std::filesystem::path& app_dir);

/// AppPath with the directory's real path found before, by RealAppDir.
std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             const std::optional<std::filesystem::path>& real_dir,
                                             std::string_view name, const Codec& codec);

/// Whether `file`, an absolute path (a page's own request for a file, say),
/// lies inside `app_dir` once every symbolic link is followed.
bool IsInAppDir(const std::filesystem::path& app_dir, const std::filesystem::path& file);

/// The file as AppPath finds it by name, wherever links lead: for files
/// named by the paths that values hold, which may be anywhere.
std::optional<std::filesystem::path> AppPathAsNamed(const std::filesystem::path& app_dir,
                                                    std::string_view name);
std::optional<std::filesystem::path> AppPathAsNamed(const std::filesystem::path& app_dir,
                                                    std::string_view name, const Codec& codec);

}  // namespace korset
