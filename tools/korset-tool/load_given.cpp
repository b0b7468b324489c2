// SPDX-License-Identifier: MIT
// Finding and loading the application a command was given: its file, its
// directory, or the directory's SS01.INI.

#include <cctype>
#include <filesystem>
#include <iostream>

#include "appfile/app_file.h"
#include "appfile/foreign_file.h"
#include "appfile/startup_settings.h"
#include "cli.h"
#include "platform/app_path.h"
#include "platform/safe_file.h"
#include "text_quote.h"
#include "yaml_fields.h"

namespace korset::tool {
namespace fs = std::filesystem;

namespace {

// Turns the path a command was given into a loaded application. A directory or its settings file
// is resolved through LocateApplicationFile, and any other path is taken as the application file
// itself. The file's first bytes are examined before loading, so that a file of another format can
// be named in the error or in a warning.
bool IsSettingsFile(const fs::path& p) {
  std::string name = p.filename().string();
  if (name.size() != std::string_view(kStartupSettingsFile).size()) return false;
  // Only the given name is put in capitals, so the constant must be in capitals itself; "ss01.ini"
  // then matches.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != kStartupSettingsFile[i]) return false;
  return true;
}

/// The file of `dir` whose name is closest to `name`, for a hint.
std::string ClosestFileIn(const fs::path& dir, const std::string& name) {
  std::vector<std::string> names;
  std::error_code ec;
  // A directory that cannot be opened yields no entries, which leaves the list of candidates
  // empty.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  // The views point into `names`, which must not change from here on.
  std::vector<std::string_view> views(names.begin(), names.end());
  return ClosestName(name, views);
}

/// The first bytes of the file, and its size; false when it cannot be read.
bool ReadHead(const fs::path& path, std::string& head, std::uint64_t& size) {
  ReadableFile f;
  if (!f.Open(path)) return false;
  size = f.size();
  // Sized to the full buffer for reading, then cut to the bytes that arrived: a file of 10 bytes
  // gives a head of 10.
  head.resize(kForeignFileHead);
  head.resize(f.Read(head.data(), head.size()));
  return true;
}

}  // namespace

// `app_file` is set before the load, so it may hold a path even when the result is false.
bool LoadGiven(const std::string& given, const Codec& codec, bool keep_raw, Application& app,
               fs::path& app_file, std::ostream& err) {
  std::error_code ec;
  fs::path dir;
  if (fs::is_directory(given, ec))
    dir = given;
  else if (IsSettingsFile(given))
    dir = fs::path(given).parent_path().empty() ? fs::path(".") : fs::path(given).parent_path();
  // An empty `dir` means that a plain file was given. A bare SS01.INI has no parent path and
  // became ".", so it still takes this branch.
  if (!dir.empty()) {
    ApplicationLocation where = LocateApplicationFile(dir, codec);
    // Must precede the general case below, which would drop the offending name.
    if (!where.found() && !where.name.empty()) {
      err << "korset-tool: " << (dir / kStartupSettingsFile).string() << " names "
          << QuoteBytes(where.name) << ", which is outside the application directory\n";
      return false;
    }
    if (!where.found()) {
      err << "korset-tool: " << where.message << "\n";
      return false;
    }
    app_file = where.app_file;
    if (!fs::exists(app_file, ec)) {
      // The exact bytes, so that a stray blank or carriage return shows.
      std::string hint = ClosestFileIn(dir, codec.ToUtf8(where.name));
      err << "korset-tool: " << (dir / kStartupSettingsFile).string() << " names "
          << QuoteBytes(where.name) << ", which is no file in " << dir.string()
          << (hint.empty() ? "" : " (did you mean '" + hint + "'?)") << "\n";
      return false;
    }
  } else {
    app_file = given;
  }

  std::string head;
  std::uint64_t size = 0;
  std::optional<std::string> foreign;
  if (ReadHead(app_file, head, size)) foreign = DescribeForeignFile(head, size);
  // The loader has the last word: a foreign look explains a failure, but after a successful load
  // it leads to a warning and the result stays true.
  if (std::optional<EngineError> failed =
          LoadApplicationFile(app_file, app, {.keep_raw = keep_raw})) {
    if (foreign)
      err << "korset-tool: " << app_file.string() << " is " << *foreign
          << ", not an application file\n";
    else
      err << "korset-tool: " << failed->Detail() << "\n";
    return false;
  }
  if (foreign)
    err << "korset-tool: warning: " << app_file.string() << " looks like " << *foreign
        << ", not an application file\n";
  return true;
}

}  // namespace korset::tool
