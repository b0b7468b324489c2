// SPDX-License-Identifier: MIT
// A find and a total read only what they need of each record. They must
// leave every variable, the current record and the shared values exactly as
// decoding every record on the way does; this walk is written out here and
// both are run side by side on field lists where a shortcut could differ:
// a field listed twice, a name that is no variable, names that differ in
// case, a name borne by variables of two kinds, fields past the record's
// end, integer totals that wrap and number totals whose order counts.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "appfile/named_values.h"
#include "database/record_codec.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "state/field_list.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;

// Every record decoded in turn, as the system's own loop does it.
bool WalkFind(Player& p, std::string_view value_name, std::string_view field) {
  // Each variable with the record number's name drops to -1 before the empty check, so even a find
  // over no records leaves this mark.
  for (IntVarRec& v : p.app().int_vars)
    if (v.name == kRecordNumber) v.value = -1;
  DbLinkRec& db = *FindByName(p.app().databases, "DB");
  // An empty database ends with no current record, and the find returns before the wanted value is
  // read.
  db.current = db.records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  if (db.records.empty()) return false;
  // Read after the record number is reset, so a find for the record number's own value would look
  // for -1. The copy below keeps the wanted text fixed whatever the decodes do to the scratch
  // text.
  GetValue(p, value_name);
  std::string wanted = p.values().scratch;
  TrimTrailingBlanks(wanted);
  // The list is taken as present: the test writes DB.REC before either walk runs.
  std::vector<std::string> fields = *ReadFieldList(p, "DB");
  for (std::size_t i = 0; i < db.records.size(); ++i) {
    // Set before the decode, so a match returns with its own record current.
    db.current = i;
    p.database_scratch().display_line.clear();
    std::size_t pos = 0;
    for (const std::string& f : fields) {
      // The position is carried from name to name, since a field's start is known only from the
      // fields before it.
      pos = DecodeField(p, f, db.records[i], pos);
      // Names are compared as the list spells them, so "name" does not meet "NAME", and a field
      // listed twice is tried at both places. The text compared is whatever the decode left in
      // last_field_text, variable or not.
      if (f != field) continue;
      std::string found = p.database_scratch().last_field_text;
      // Only trailing blanks go, on both sides: a wanted "de   " meets "de", while "  7" and "7"
      // stay different.
      TrimTrailingBlanks(found);
      // The comma runs DbShow before returning true. Fields after the matching one are not decoded
      // for this record, so their variables keep what they held.
      if (found == wanted) return DbShow(p, "DB"), true;
    }
  }
  // A walk without a match clears the current record and still returns true; false is kept for an
  // empty database.
  db.current.reset();
  return true;
}

bool WalkTotal(Player& p, std::string_view total_var) {
  DbLinkRec& db = *FindByName(p.app().databases, "DB");
  db.current = db.records.empty() ? std::nullopt : std::optional<std::size_t>(0);
  if (db.records.empty()) return false;
  std::vector<std::string> fields = *ReadFieldList(p, "DB");
  DatabaseScratch& d = p.database_scratch();
  // Reset after the empty check, so a total over no records leaves the earlier totals as they
  // were.
  d.integer_total = 0;
  d.number_total = 0.0;
  d.last_numeric = DatabaseScratch::Numeric::None;
  for (std::size_t i = 0; i < db.records.size(); ++i) {
    d.display_line.clear();
    std::size_t pos = 0;
    // The decodes do the adding, field by field within each record. With 1e16, 1, 1, -1e16, 1, 1
    // that order gives 2, because 1e16 + 1 rounds back to 1e16; adding all of PRICE and then all
    // of COST would give 1.
    for (const std::string& f : fields) pos = DecodeField(p, f, db.records[i], pos);
  }
  db.current.reset();
  // The last numeric field decoded decides which total is stored, so a list ending in COST fills
  // the number variable and leaves the integer TOTAL alone.
  if (d.last_numeric == DatabaseScratch::Numeric::Integer) {
    for (IntVarRec& v : p.app().int_vars)
      if (v.name == total_var) v.value = d.integer_total;
  } else {
    // This branch also serves a walk that decoded no numeric field: last_numeric is still None and
    // the 0.0 set above is stored.
    for (NumberVarRec& v : p.app().number_vars)
      if (v.name == total_var) v.value = d.number_total;
  }
  return true;
}

// What an action can leave behind that the application sees.
struct Seen {
  std::vector<std::string> texts;
  std::vector<std::int32_t> ints;
  std::vector<double> numbers;
  // No current record and record 0 are different results, hence the optional.
  std::optional<std::size_t> current;
  ValueKind kind;
  std::int32_t last_integer;
  std::string scratch;
  // Numbers are compared exactly, with no tolerance, so a total added in another order shows up as
  // a difference.
  bool operator==(const Seen&) const = default;
};

// Values are copied in table order, so variables that share a name stay apart. The display line
// and the running totals are not copied, so the two players may differ there.
Seen SeenIn(const Player& p) {
  Seen s;
  for (const TextVarRec& v : p.app().text_vars) s.texts.push_back(v.data);
  for (const IntVarRec& v : p.app().int_vars) s.ints.push_back(v.value);
  for (const NumberVarRec& v : p.app().number_vars) s.numbers.push_back(v.value);
  s.current = p.app().databases[0].current;
  s.kind = p.values().kind;
  s.last_integer = p.values().last_integer;
  s.scratch = p.values().scratch;
  return s;
}

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "texts:";
  for (const std::string& t : s.texts) *os << " [" << t << "]";
  *os << " ints:";
  for (std::int32_t i : s.ints) *os << " " << i;
  *os << " numbers:";
  for (double n : s.numbers) *os << " " << n;
  *os << " current: " << (s.current ? std::to_string(*s.current) : "none")
      << " kind: " << static_cast<int>(s.kind) << " last integer: " << s.last_integer;
}

// Each player gets its own copy of this application. Starting values are ones a find or total
// would visibly change, such as 99 for the record number, and TOTAL exists both as integer and as
// number so a write to the wrong kind is seen.
Application SearchApp(std::int32_t record_size) {
  Application app;
  app.text_vars.push_back(MakeTextVar("NAME", 6, "start"));
  app.text_vars.push_back(MakeTextVar("NAME", 3, "second"));  // never the one found
  app.text_vars.push_back(MakeTextVar("name", 4, "lower"));
  app.text_vars.push_back(MakeTextVar("CODE", 4));
  app.text_vars.push_back(MakeTextVar("FIND", 12));
  app.int_vars.push_back(MakeIntVar("CODE", 77));  // the text variable comes first
  app.int_vars.push_back(MakeIntVar("QTY", 42, 3));
  app.int_vars.push_back(MakeIntVar(std::string(kRecordNumber), 99));
  app.int_vars.push_back(MakeIntVar("TOTAL", -1));
  app.number_vars.push_back(MakeNumberVar("PRICE", 0.0, 6, 2));
  app.number_vars.push_back(MakeNumberVar("COST", 0.0));
  app.number_vars.push_back(MakeNumberVar("TOTAL", -1.0));
  app.databases.push_back(MakeDatabase("DB", record_size));
  return app;
}

struct Search {
  const char* wanted;
  const char* field;
};

// One file layout: fields is the text of DB.REC, one name a line closed by an empty line, and
// records is the raw content of DB.DBS, cut every record_size bytes. The searches run in the order
// given.
struct Case {
  const char* what;
  const char* fields;
  std::int32_t record_size;
  std::string records;
  std::vector<Search> searches;
};

// Ten bytes, six of text and four of integer, which is why layouts made of this alone have record
// size 10.
std::string R(std::string_view name, std::int32_t qty) {
  return TextBytes(name, 6) + I32Bytes(qty);
}

std::vector<Case> Cases() {
  // Two of these and a 5 wrap in 32 bits: the first two add to -2, and 5 more gives 3.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  return {
      {"text and integer",
       "NAME\nQTY\n\n",
       10,
       R("abc", 5) + R("de", 7) + R("f", 9) + R("de  ", 8),
       {{"de", "NAME"},
        {"de   ", "NAME"},
        {"  7", "QTY"},
        {"7", "QTY"},
        {"DE", "NAME"},
        {"de", "name"},
        {"zz", "NAME"},
        {"", "NAME"}}},
      {"a field listed twice",
       "NAME\nQTY\nNAME\n\n",
       16,
       R("abc", 5) + TextBytes("xy", 6) + R("de", 7) + TextBytes("abc", 6) + R("f", 9) +
           TextBytes("zz", 6),
       {{"abc", "NAME"}, {"zz", "NAME"}, {"xy", "NAME"}, {"q", "NAME"}}},
      {"a name that is no variable, after a field",
       "NAME\nGHOST\nQTY\n\n",
       10,
       R("abc", 5) + R("de", 7) + R("f", 9),
       {{"de", "GHOST"}, {"zz", "GHOST"}, {"  9", "QTY"}}},
      {"a name that is no variable, first",
       "GHOST\nNAME\nQTY\n\n",
       10,
       R("abc", 5) + R("de", 7) + R("f", 9),
       {{"  5", "GHOST"}, {"  7", "GHOST"}, {"abc", "GHOST"}, {"f", "NAME"}, {"  9", "GHOST"}}},
      {"only names that are no variables",
       "GHOST\nSPOOK\n\n",
       4,
       std::string(12, 'x'),
       {{"", "GHOST"}, {"x", "SPOOK"}}},
      {"a name of a text and an integer variable",
       "CODE\nQTY\n\n",
       8,
       TextBytes("ab", 4) + I32Bytes(1) + TextBytes("cd", 4) + I32Bytes(2),
       {{"cd", "CODE"}, {"77", "CODE"}}},
      {"numbers, in the variable's format",
       "NAME\nPRICE\n\n",
       14,
       TextBytes("a", 6) + F64Bytes(0.5) + TextBytes("b", 6) + F64Bytes(2.25),
       {{"  2.25", "PRICE"}, {"2.25", "PRICE"}, {"b", "NAME"}}},
      {"fields past the record's end",
       "NAME\nQTY\nPRICE\n\n",
       8,
       TextBytes("abc", 6) + "\x01\x02" + TextBytes("de", 6) + "\x03\x00",
       {{"de", "NAME"}, {"513", "QTY"}, {"  3", "QTY"}, {"  0.00", "PRICE"}}},
      {"integers that wrap",
       "QTY\nNAME\n\n",
       10,
       I32Bytes(kMax) + TextBytes("a", 6) + I32Bytes(kMax) + TextBytes("b", 6) + I32Bytes(5) +
           TextBytes("c", 6),
       {{"b", "NAME"}}},
      {"number totals whose order counts",
       "PRICE\nQTY\nCOST\n\n",
       20,
       F64Bytes(1e16) + I32Bytes(1) + F64Bytes(1.0) + F64Bytes(1.0) + I32Bytes(2) +
           F64Bytes(-1e16) + F64Bytes(1.0) + I32Bytes(3) + F64Bytes(1.0),
       {{"1", "COST"}}},
  };
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class SearchSideBySide : public ::testing::TestWithParam<Case> {};

TEST_P(SearchSideBySide, FindAndTotalLeaveWhatTheWalkOverEveryRecordLeaves) {
  const Case& c = GetParam();
  // Separate directories and players, so nothing one side writes can reach the other.
  PlayerInDir fast("dbfast"), walk("dbwalk");
  for (PlayerInDir* t : {&fast, &walk}) {
    t->app = SearchApp(c.record_size);
    // Both files must be in place before DbOpen reads the database.
    t->Write("DB.REC", c.fields);
    t->Write("DB.DBS", c.records);
    ASSERT_TRUE(DbOpen(t->Start(), "DB"));
  }
  Player& a = fast.player();
  Player& b = walk.player();
  // The sides must start equal, or a later difference would say nothing about the find.
  ASSERT_EQ(SeenIn(a), SeenIn(b));
  // The players are not reset between searches, so each search starts from the variables and
  // current record the last one left.
  for (const Search& s : c.searches) {
    SCOPED_TRACE(std::string(s.field) + " = \"" + s.wanted + "\"");
    fast.Text("FIND").data = walk.Text("FIND").data = s.wanted;
    EXPECT_EQ(DbFind(a, "DB", "FIND", s.field), WalkFind(b, "FIND", s.field));
    EXPECT_EQ(SeenIn(a), SeenIn(b));
  }
  EXPECT_EQ(DbTotal(a, "DB", "TOTAL"), WalkTotal(b, "TOTAL"));
  EXPECT_EQ(SeenIn(a), SeenIn(b));
  // A find after a total starts from what the total left.
  if (!c.searches.empty()) {
    fast.Text("FIND").data = walk.Text("FIND").data = c.searches[0].wanted;
    EXPECT_EQ(DbFind(a, "DB", "FIND", c.searches[0].field),
              WalkFind(b, "FIND", c.searches[0].field));
    EXPECT_EQ(SeenIn(a), SeenIn(b));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SearchSideBySide, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // A test name may hold only letters, digits and underscores, so "a
                           // field listed twice" becomes "afieldlistedtwice". Two labels must not
                           // become equal once blanks and punctuation are dropped.
                           std::string name;
                           for (char ch : std::string(param.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
}  // namespace korset
