// SPDX-License-Identifier: MIT
#include "actions/outside_files.h"

#include <algorithm>
#include <string>

#include "platform/app_path.h"
#include "platform/safe_file.h"
#include "state/ask_user.h"

namespace korset {

// Turns the text of a value into a file path and decides whether that file may be used.
// FileNamedByValue only builds the path; MayUseFile must still be asked before the file is opened.
std::optional<std::filesystem::path> FileNamedByValue(const Player& p, std::string_view value) {
  std::filesystem::path path(p.codec().ToUtf8(value));
  if (path.empty()) return std::nullopt;
  if (path.is_absolute()) return path;
  if (std::optional<std::filesystem::path> inside = AppPathAsNamed(p.app_dir(), value, p.codec()))
    return inside;
  // A name that climbs out with "..": still a file, outside the directory.
  std::string name = path.string();
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  // Folds ".." by text alone: /a/app with ..\x.txt gives /a/x.txt.
  return (p.app_dir() / name).lexically_normal();
}

bool MayUseFile(Player& p, const std::filesystem::path& file, FileAccess access) {
  // Comes before the directory test, so it holds for files inside the directory too.
  if (access == FileAccess::Write && IsNonRegularFile(file)) return false;
  if (IsInAppDir(p.app_dir(), std::filesystem::absolute(file))) return true;
  return AskOutsideFile(p, std::filesystem::absolute(file).lexically_normal(), access);
}

}  // namespace korset
