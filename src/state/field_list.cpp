// SPDX-License-Identifier: MIT
#include "state/field_list.h"

#include "appfile/limits.h"
#include "platform/line_list.h"
#include "platform/safe_file.h"

namespace korset {

// Finds a database's files by adding an extension to its name, and marks the application's
// variables with the database they belong to. BindDatabaseFields goes through the databases in
// order and takes each one's variable names from ReadFieldList.
std::optional<std::vector<std::string>> ReadFieldList(const Player& p, std::string_view name) {
  std::optional<std::filesystem::path> path = p.AppFile(std::string(name) + ".REC");
  std::string bytes;
  if (!path || !ReadWholeFile(*path, bytes, limits::kMaxFieldListFile)) return std::nullopt;
  return ReadLineList(bytes, kFieldListRules);
}

std::optional<std::filesystem::path> DataFilePath(const Player& p, std::string_view name) {
  return p.AppFile(std::string(name) + ".DBS");
}

void BindDatabaseFields(Player& p) {
  Application& app = p.app();
  for (const DbLinkRec& db : app.databases) {
    std::optional<std::vector<std::string>> fields = ReadFieldList(p, db.name);
    // A database whose list can't be read leaves the variables as they are.
    if (!fields) continue;
    // Generic, so one body serves all four variable lists.
    auto bind = [&](auto& list) {
      for (const std::string& f : *fields)
        p.names().ForEach(list, f, [&](auto& v) { v.database = db.name; });
    };
    bind(app.string_vars);
    bind(app.text_vars);
    bind(app.int_vars);
    bind(app.number_vars);
  }
}

}  // namespace korset
