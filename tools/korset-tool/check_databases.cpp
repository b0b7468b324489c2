// SPDX-License-Identifier: MIT
// Databases: the field list "NAME.REC" and the data file "NAME.DBS" must
// exist (the player never creates either), every field must name a text,
// integer or number variable, and `record_size` must be the sum of the
// fields' widths, or records are cut or run into each other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "appfile/limits.h"
#include "check_passes.h"
#include "database/record_codec.h"
#include "platform/line_list.h"

namespace korset::tool {
namespace {

void CheckFields(const Site& site, const DbLinkRec& db, const std::string& list_name,
                 std::string_view list) {
  const CheckContext& cx = site.cx;
  std::int64_t width = 0;
  for (const std::string& field : ReadLineList(list, kFieldListRules)) {
    width += static_cast<std::int64_t>(FieldWidth(cx.app(), field));
    if (cx.IsTextVar(field) || cx.IsIntVar(field) || cx.IsNumberVar(field)) continue;
    std::string message = "field " + cx.Quoted(field) + " of " + cx.Quoted(list_name);
    if (cx.IsStringVar(field))
      message += " is a string variable; string variables are never fields";
    else if (!field.empty() && field.back() == '\r')
      message += " ends in a carriage return; write the list with line feeds only";
    else
      message += " names no text, integer or number variable";
    site.Report(Severity::Error, message + ", so it takes no room in the record");
  }
  if (width != db.record_size)
    site.Report(Severity::Error, "record_size " + std::to_string(db.record_size) +
                                     " differs from the total width of the fields, " +
                                     std::to_string(width));
}

// A data file that ends inside a record loses that part on the next save.
void CheckDataFile(const Site& site, const DbLinkRec& db, const std::string& data_name) {
  if (db.record_size <= 0) return;
  std::optional<std::string> data = site.cx.ReadAppFile(data_name, limits::kMaxDatabaseFile);
  if (!data) return;
  std::size_t rest = data->size() % static_cast<std::size_t>(db.record_size);
  if (rest != 0)
    site.Report(Severity::Warning,
                site.cx.Quoted(data_name) + " holds " + std::to_string(data->size()) +
                    " bytes, not a whole number of records of " + std::to_string(db.record_size) +
                    "; the last " + std::to_string(rest) + " are ignored");
}

}  // namespace

void CheckDatabases(CheckContext& cx) {
  const auto& databases = cx.app().databases;
  for (std::size_t i = 0; i < databases.size(); ++i) {
    const DbLinkRec& db = databases[i];
    Site site{cx, "databases", i, db.name};
    if (db.name.empty()) {
      site.Report(Severity::Warning, "the database has no name: it cannot be used");
      continue;
    }
    const std::string list_name = db.name + ".REC";
    const std::string data_name = db.name + ".DBS";
    if (site.ExpectFile("field list", list_name, Severity::Error,
                        "the database's operations do nothing")) {
      if (std::optional<std::string> list = cx.ReadAppFile(list_name, limits::kMaxFieldListFile))
        CheckFields(site, db, list_name, *list);
    }
    if (site.ExpectFile("data file", data_name, Severity::Error,
                        "the database cannot be opened or saved"))
      CheckDataFile(site, db, data_name);
  }
}

}  // namespace korset::tool
