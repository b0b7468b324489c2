// SPDX-License-Identifier: MIT
#include "appfile/app_start.h"

#include "appfile/app_file.h"
#include "appfile/startup_settings.h"
#include "platform/file_problem.h"
#include "platform/text_case.h"

namespace korset {

AppTarget TargetOfPath(const std::filesystem::path& given) {
  // Absolute, so that what is said about its files names them wherever
  // the reader stands.
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(given, ec).lexically_normal();
  // When no absolute path can be made, the path is used as the user gave it.
  if (ec) path = given;
  // A trailing separator leaves an empty file name, so "demo/" is cut back to "demo" before its
  // parent is taken.
  if (path.has_parent_path() && !path.has_filename()) path = path.parent_path();
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // A path whose status cannot be read also goes this way, and the folder check in
  // LoadApplicationOf then decides.
  if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
    return {path, std::nullopt};
  const std::filesystem::path dir = path.parent_path();
  if (EqualIgnoringCase(path.filename().string(), kStartupSettingsFile)) return {dir, std::nullopt};
  return {dir, path};
}

// Checks run from folder to file, so the first obstacle is the one reported. `app_file` is set
// before the file is read and keeps its name if loading fails, but stays untouched when the folder
// or the lookup fails.
std::optional<EngineError> LoadApplicationOf(const AppTarget& target, const Codec& codec,
                                             Application& app, std::filesystem::path& app_file) {
  app = Application{};
  std::error_code ec;
  if (!std::filesystem::is_directory(target.dir, ec)) {
    std::string why = WhyNotReadable(target.dir);
    // An empty reason means the path could be read but is no folder.
    return EngineError{kErrorReadDataFile, target.dir, why.empty() ? "not a folder" : why};
  }
  if (target.app_file) {
    app_file = *target.app_file;
  } else {
    ApplicationLocation where = LocateApplicationFile(target.dir, codec);
    if (where.problem) return where.problem;
    app_file = where.app_file;
  }
  if (std::string why = WhyNotReadable(app_file); !why.empty())
    return EngineError{kErrorReadDataFile, app_file, why};
  return LoadApplicationFile(app_file, app);
}

}  // namespace korset
