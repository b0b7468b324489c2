// SPDX-License-Identifier: MIT
#pragma once

// Finding and reading the application the user named, and saying in one
// line which file kept it from starting and why.

#include <filesystem>
#include <optional>
#include <string>

#include "appfile/application.h"
#include "platform/codec.h"
#include "platform/engine_error.h"

namespace korset {

/// An application as the user names it.
struct AppTarget {
  std::filesystem::path dir;                      ///< the application directory
  std::optional<std::filesystem::path> app_file;  ///< given directly: no SS01.INI is read
};

/// What `path` names: a folder is played through its SS01.INI, an SS01.INI
/// (in any letter case) through its folder, any other file is the
/// application file itself, its folder the application directory. A path
/// that names nothing is taken as a folder, which then is not found.
AppTarget TargetOfPath(const std::filesystem::path& path);

/// Reads the application of `target` into `app` and names its file in
/// `app_file`; on failure says why the application did not start, and `app`
/// is left empty.
std::optional<EngineError> LoadApplicationOf(const AppTarget& target, const Codec& codec,
                                             Application& app, std::filesystem::path& app_file);

}  // namespace korset
