// SPDX-License-Identifier: MIT
#include "database/record_ops.h"

#include <algorithm>

#include "appfile/limits.h"
#include "appfile/named_values.h"
#include "database/record_codec.h"
#include "platform/control_window.h"
#include "platform/safe_file.h"
#include "state/field_list.h"
#include "state/item_rules.h"
#include "state/not_saved.h"

namespace korset {
namespace {

// A database whose records could not be held is treated as one that is not
// there: every record of it would be allocated, copied and written whole.
DbLinkRec* FindDb(Player& p, std::string_view t) {
  DbLinkRec* db = p.names().First(p.app().databases, t);
  return db && db->record_size <= kMaxRecordSize ? db : nullptr;
}

std::size_t RecordSize(const DbLinkRec& db) {
  return static_cast<std::size_t>(std::max(db.record_size, 0));
}

// The table, made for the database's record size when it holds none yet.
RecordTable& Records(DbLinkRec& db) {
  if (db.records.record_size() != RecordSize(db) && db.records.empty())
    db.records.Reset(RecordSize(db));
  return db.records;
}

// Called after each change to the number of records, to keep the stored count equal to the
// vector's size.
void SyncCount(DbLinkRec& db) {
  db.record_count = static_cast<std::int32_t>(db.records.size());
}

const IntVarRec* FirstIntVar(Player& p, std::string_view name) {
  return p.names().First(p.app().int_vars, name);
}

void SetRecordNumber(Player& p, std::int32_t value) {
  p.names().ForEach(p.app().int_vars, kRecordNumber, [&](IntVarRec& v) { v.value = value; });
}

// Decodes the first `count` fields of a record into the variables and the
// display line.
void DecodePrefix(Player& p, const std::vector<FieldSlot>& layout, std::string_view record,
                  std::size_t count) {
  p.database_scratch().display_line.clear();
  for (std::size_t i = 0; i < count && i < layout.size(); ++i) DecodeSlot(p, layout[i], record);
}

void DecodeRecord(Player& p, const std::vector<FieldSlot>& layout, std::string_view record) {
  DecodePrefix(p, layout, record, layout.size());
}

void DecodeRecord(Player& p, const std::vector<std::string>& fields, std::string_view record) {
  DecodeRecord(p, LayoutOf(p, fields), record);
}

// A record built from the variables; empty (all zero) records are never stored.
std::string BuildRecord(Player& p, const DbLinkRec& db, const std::vector<std::string>& fields) {
  std::string record(RecordSize(db), '\0');
  for (const FieldSlot& slot : LayoutOf(p, fields)) EncodeSlot(p.app(), slot, record);
  return record;
}

bool IsEmptyRecord(std::string_view record) {
  return std::all_of(record.begin(), record.end(), [](char c) { return c == '\0'; });
}

// Loads the current record into the variables and publishes its zero-based index as the record
// number. It indexes `records` unchecked, so an operation that removes records must reset or move
// `current` first.
bool Show(Player& p, DbLinkRec& db) {
  if (!db.current || db.record_size <= 0) return false;
  std::optional<std::vector<std::string>> fields = ReadFieldList(p, db.name);
  if (!fields || fields->empty()) return false;
  DecodeRecord(p, *fields, db.records[*db.current]);
  p.values().last_integer = static_cast<std::int32_t>(*db.current);
  StoreLastInteger(p, kRecordNumber);
  return true;
}

// Line `index` of list box `list` becomes the current record's line; -1 appends.
bool ShowRecordInList(Player& p, DbLinkRec& db, std::string_view list, std::int32_t index) {
  if (!db.current) return false;
  ControlRec* c = p.names().First(p.app().controls, list);
  if (!c || !c->window) return false;
  std::optional<std::vector<std::string>> fields = ReadFieldList(p, db.name);
  if (!fields || fields->empty()) return false;
  DecodeRecord(p, *fields, db.records[*db.current]);
  const std::string& line = p.database_scratch().display_line;
  ItemTarget items(c, ControlKind::ListBox, p.codec());
  if (index == -1) {
    items.Add(line);
  } else {
    items.Insert(index, line);
    items.Delete(index + 1);
  }
  return true;
}

std::optional<std::vector<std::string>> Fields(Player& p, const DbLinkRec& db) {
  std::optional<std::vector<std::string>> fields = ReadFieldList(p, db.name);
  // An empty list is treated like a missing one, so callers never work on a database without
  // fields.
  if (!fields || fields->empty()) return std::nullopt;
  return fields;
}

// Writes the records to the data file: when the file is still as it was
// read and the records it held are unchanged in front, only the rest is
// added to it (nothing at all when there is none); otherwise the file is
// replaced whole. A failure is said and leaves the file as it was.
bool WriteDataFile(Player& p, const DbLinkRec& db, const std::filesystem::path& path) {
  const RecordTable& records = db.records;
  if (records.file() && records.stored() * records.record_size() == records.file()->size) {
    if (records.Unstored().empty() && StampOf(path) == records.file()) return true;
    EngineError why;
    switch (AppendToFile(path, *records.file(), records.Unstored(), why)) {
      case AppendResult::Appended:
        return true;
      case AppendResult::Failed:
        SayNotSaved(p, path, why, SaveBox::Once);
        return false;
      case AppendResult::Changed:
        break;  // someone else wrote it: ours replaces it, as before
    }
  }
  std::optional<EngineError> failed = ReplaceFileContents(path, records.bytes());
  if (!failed) return true;
  SayNotSaved(p, path, *failed, SaveBox::Once);
  return false;
}

}  // namespace

bool DbOpen(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  if (db->open_flag) return true;
  std::optional<std::filesystem::path> path = DataFilePath(p, db->name);
  std::string bytes;
  if (!path) return false;
  // What a save killed before its rename left beside the data file.
  RemoveStaleTempFiles(path->parent_path(), path->filename().string());
  FileStamp read;
  if (!ReadWholeFile(*path, bytes, limits::kMaxDatabaseFile, &read)) return false;
  std::optional<FileStamp> stamp = read;
  // Records added while the database was closed stay in front of the
  // file's records, and the count covers them all.
  if (stamp->size != bytes.size()) stamp.reset();  // written while read
  Records(*db).TakeFileBytes(std::move(bytes), stamp);
  SyncCount(*db);
  db->open_flag = 1;
  db->current = db->records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  Show(p, *db);
  return true;
}

bool DbClose(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  // Writing a database that was never read would replace the stored records
  // with the few in memory: refused.
  if (!db->open_flag) return false;
  std::optional<std::filesystem::path> path = DataFilePath(p, db->name);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return false;
  if (!WriteDataFile(p, *db, *path)) return false;  // the old file and the records stay
  db->records.Clear();
  db->current.reset();
  SyncCount(*db);
  db->open_flag = 0;
  return true;
}

bool DbAdd(Player& p, std::string_view t, std::string_view list) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  std::optional<std::vector<std::string>> fields = Fields(p, *db);
  if (!fields) return false;
  std::string record = BuildRecord(p, *db, *fields);
  if (IsEmptyRecord(record)) return true;
  Records(*db).Append(record);
  db->current = db->records.size() - 1;
  SyncCount(*db);
  ShowRecordInList(p, *db, list, -1);
  return true;
}

bool DbDelete(Player& p, std::string_view t, std::string_view position_var) {
  DbLinkRec* db = FindDb(p, t);
  if (!db || !db->current) return false;
  const IntVarRec* v = FirstIntVar(p, position_var);
  if (!v || v->value == -1) return false;
  std::size_t n = v->value < 0 ? 0 : static_cast<std::size_t>(v->value);
  if (n >= db->records.size()) return false;
  std::size_t count = db->records.size();
  db->records.Erase(n);
  if (count == 1) {
    db->current.reset();
    ClearDatabaseVariables(p, db->name);
  } else if (n == count - 1) {
    db->current = n - 1;  // the one before becomes last and current
  } else {
    db->current = n;  // the one after moves into its place
  }
  SyncCount(*db);
  return true;
}

bool DbUpdate(Player& p, std::string_view t, std::string_view list) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  std::optional<std::vector<std::string>> fields = Fields(p, *db);
  if (!fields) return false;
  std::string record = BuildRecord(p, *db, *fields);
  bool empty = IsEmptyRecord(record);
  if (!empty && db->current) db->records.Replace(*db->current, record);
  const IntVarRec* number = FirstIntVar(p, kRecordNumber);
  std::int32_t line = number ? number->value : -1;
  if (!empty) ShowRecordInList(p, *db, list, line);
  return true;
}

bool DbGoTo(Player& p, std::string_view t, std::string_view position_var) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  const IntVarRec* v = FirstIntVar(p, position_var);
  // A missing variable leads to the first record.
  std::int32_t n = v ? v->value : 0;
  if (n < 0) return false;
  if (db->records.empty()) {
    db->current.reset();
    return true;
  }
  // Too large a position stops at the end: 12 among five records becomes 4. Only `current` moves;
  // the variables are not loaded until a record is shown.
  db->current = std::min<std::size_t>(static_cast<std::size_t>(n), db->records.size() - 1);
  return true;
}

bool DbPosition(Player& p, std::string_view t, std::string_view position_var) {
  DbLinkRec* db = FindDb(p, t);
  if (!db || !db->current) return false;
  p.values().last_integer = static_cast<std::int32_t>(*db->current);
  StoreLastInteger(p, position_var);
  return true;
}

bool DbFirst(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  db->current = db->records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  return Show(p, *db);
}

bool DbLast(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  db->current =
      db->records.empty() ? std::nullopt : std::optional<std::size_t>(db->records.size() - 1);
  return Show(p, *db);
}

bool DbShow(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  return db && Show(p, *db);
}

bool DbNext(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  // At the last record nothing moves and nothing is decoded, so the variables keep what they hold.
  if (!db || !db->current || *db->current + 1 >= db->records.size()) return false;
  ++*db->current;
  return Show(p, *db);
}

bool DbPrevious(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  // An empty optional is not equal to 0, so a missing current record passes this test and is dealt
  // with below.
  if (!db || db->records.empty() || db->current == std::size_t{0}) return false;
  // Without a current record the walk for its predecessor finds the last.
  db->current = db->current ? *db->current - 1 : db->records.size() - 1;
  return Show(p, *db);
}

bool DbCount(Player& p, std::string_view t, std::string_view count_var) {
  DbLinkRec* db = FindDb(p, t);
  // An unknown database stores 0, so the variable does not keep an older count.
  p.values().last_integer = db ? static_cast<std::int32_t>(db->records.size()) : 0;
  StoreLastInteger(p, count_var);
  return db != nullptr;
}

bool DbDeleteAll(Player& p, std::string_view t) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  if (db->records.empty()) return true;
  db->records.Clear();
  db->current.reset();
  SyncCount(*db);
  ClearDatabaseVariables(p, db->name);
  return true;
}

bool DbFillList(Player& p, std::string_view t, std::string_view list, std::string_view field,
                std::int32_t all_fields) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  db->current = db->records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  if (db->records.empty() || db->record_size <= 0) return false;
  ControlRec* c = p.names().First(p.app().controls, list);
  if (!c || !c->window) return false;
  std::optional<std::vector<std::string>> fields = Fields(p, *db);
  if (!fields) return false;
  const std::vector<FieldSlot> layout = LayoutOf(p, *fields);
  for (std::size_t i = 0; i < db->records.size(); ++i) {
    const std::string_view record = db->records[i];
    p.database_scratch().display_line.clear();
    if (all_fields == 1) {
      DecodeRecord(p, layout, record);
    } else {
      for (std::size_t f = 0; f < layout.size(); ++f)
        if ((*fields)[f] == field) DecodeSlot(p, layout[f], record);
      TrimTrailingBlanks(p.database_scratch().display_line);
    }
    ItemTarget(c, ControlKind::ListBox, p.codec()).Add(p.database_scratch().display_line);
  }
  db->current = 0;
  Show(p, *db);
  return true;
}

// Each record's field is compared as its column would read, without its
// trailing blanks; only the record found (or, when none is, the last) is
// decoded into the variables, which is what decoding every record on the
// way leaves in them.
bool DbFind(Player& p, std::string_view t, std::string_view value_name, std::string_view field) {
  SetRecordNumber(p, -1);
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  db->current = db->records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  if (db->records.empty() || db->record_size <= 0) return false;
  GetValue(p, value_name);
  std::string wanted = p.values().scratch;
  TrimTrailingBlanks(wanted);
  std::optional<std::vector<std::string>> fields = Fields(p, *db);
  if (!fields) return false;
  const std::vector<FieldSlot> layout = LayoutOf(p, *fields);
  std::vector<std::size_t> compared;  // the field may be listed more than once
  for (std::size_t f = 0; f < layout.size(); ++f)
    if ((*fields)[f] == field) compared.push_back(f);
  // A name that is no variable decodes nothing: what is compared is then the
  // column decoded before it, of this record, of the one before, or what
  // the last database action left.
  auto decoded_before = [&](std::size_t f) -> std::optional<std::size_t> {
    while (f-- > 0)
      if (layout[f].type != FieldSlot::Type::None) return f;
    return std::nullopt;
  };
  const std::optional<std::size_t> last_decoded = decoded_before(layout.size());
  std::string earlier = p.database_scratch().last_field_text;
  TrimTrailingBlanks(earlier);
  std::string buffer;
  auto column = [&](std::size_t i, std::size_t f) -> std::string_view {
    if (layout[f].type != FieldSlot::Type::None)
      return TrimmedColumn(p.app(), layout[f], db->records[i], buffer);
    if (std::optional<std::size_t> before = decoded_before(f))
      return TrimmedColumn(p.app(), layout[*before], db->records[i], buffer);
    if (i > 0 && last_decoded)
      return TrimmedColumn(p.app(), layout[*last_decoded], db->records[i - 1], buffer);
    return earlier;
  };
  const std::size_t n = db->records.size();
  for (std::size_t i = 0; !compared.empty() && i < n; ++i) {
    const std::string_view record = db->records[i];
    for (std::size_t f : compared) {
      const bool match = layout[f].type == FieldSlot::Type::Text
                             ? TextColumnIs(layout[f], record, wanted)
                             : column(i, f) == wanted;
      if (!match) continue;
      if (i > 0) DecodeRecord(p, layout, db->records[i - 1]);
      DecodePrefix(p, layout, record, f + 1);
      db->current = i;
      return Show(p, *db), true;
    }
  }
  DecodeRecord(p, layout, db->records[n - 1]);
  db->current.reset();
  return true;
}

// The totals add every record's integer and number fields in order; the
// variables are left as decoding every record would leave them: holding the
// last.
bool DbTotal(Player& p, std::string_view t, std::string_view total_var) {
  DbLinkRec* db = FindDb(p, t);
  if (!db) return false;
  db->current = db->records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  if (db->records.empty() || db->record_size <= 0) return false;
  std::optional<std::vector<std::string>> fields = Fields(p, *db);
  if (!fields) return false;
  const std::vector<FieldSlot> layout = LayoutOf(p, *fields);
  std::vector<FieldSlot> integers, numbers;
  auto last_numeric = DatabaseScratch::Numeric::None;
  for (const FieldSlot& slot : layout) {
    if (slot.type == FieldSlot::Type::Integer) {
      integers.push_back(slot);
      last_numeric = DatabaseScratch::Numeric::Integer;
    } else if (slot.type == FieldSlot::Type::Number) {
      numbers.push_back(slot);
      last_numeric = DatabaseScratch::Numeric::Number;
    }
  }
  const Totals totals =
      SumFields(db->records.bytes(), db->records.record_size(), integers, numbers);
  const std::size_t n = db->records.size();
  DecodeRecord(p, layout, db->records[n - 1]);
  db->current.reset();
  DatabaseScratch& d = p.database_scratch();
  d.integer_total = static_cast<std::int32_t>(totals.integer);
  d.number_total = totals.number;
  d.last_numeric = last_numeric;
  if (d.last_numeric == DatabaseScratch::Numeric::Integer)
    p.names().ForEach(p.app().int_vars, total_var,
                      [&](IntVarRec& v) { v.value = d.integer_total; });
  else
    p.names().ForEach(p.app().number_vars, total_var,
                      [&](NumberVarRec& v) { v.value = d.number_total; });
  return true;
}

void ClearDatabaseVariables(Player& p, std::string_view name) {
  Application& app = p.app();
  NameIndex& bound = p.names();
  bound.ForEach<&TextVarRec::database>(app.text_vars, name, [](TextVarRec& v) { v.data.clear(); });
  bound.ForEach<&IntVarRec::database>(app.int_vars, name, [](IntVarRec& v) { v.value = 0; });
  bound.ForEach<&NumberVarRec::database>(app.number_vars, name,
                                         [](NumberVarRec& v) { v.value = 0.0; });
}

}  // namespace korset
