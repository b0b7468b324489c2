// SPDX-License-Identifier: MIT
// The record operations on a small stock database: NAME (text of capacity
// 6) and QTY (integer of width 3), three records abc/5, de/7, f/9.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;

// Runs the record operations on one small database and checks what each leaves behind: the bound
// variables, RECORD_NUMBER, the current position, the list box lines and the saved file. The
// fixture fills t.app and writes the files in its constructor, a test may change them, and then
// Open or Start brings up the player. Records live in memory between opening and closing, so the
// tests close the database before they look for changes in the file. Stock builds the expected
// bytes of a record and Line its expected list text.
std::string Stock(std::string_view name, std::int32_t qty) {
  return TextBytes(name, 6) + I32Bytes(qty);
}

// The display line of a stock record: the text padded to 5, a blank, the
// integer in width 3.
std::string Line(std::string name, std::string qty) {
  // The column is 5 wide for a capacity of 6, because a loaded text has at most 5 characters.
  // "abc" and "  7" give "abc", two blanks, the separating blank and "  7".
  name.resize(5, ' ');
  return name + " " + qty;
}

class DatabaseOpsTest : public ::testing::Test {
 protected:
  // The default member initialisers run before this body, so t and kThree are ready for the writes
  // at its end.
  DatabaseOpsTest() {
    Application& app = t.app;
    app.string_vars.push_back(MakeStringVar("LABEL", "kept"));
    app.text_vars.push_back(MakeTextVar("NAME", 6, "start"));
    app.text_vars.push_back(MakeTextVar("FIND", 10));
    app.int_vars.push_back(MakeIntVar("QTY", 42, 3));
    // 99 is no valid record here, so a value set by an operation can be told from the starting
    // one.
    app.int_vars.push_back(MakeIntVar(std::string(kRecordNumber), 99));
    // S must stay the third integer variable: the delete test erases it by index to get an
    // application without S.
    app.int_vars.push_back(MakeIntVar("S", 0));
    app.int_vars.push_back(MakeIntVar("POS", -5));
    app.int_vars.push_back(MakeIntVar("TOTAL", -1));
    // An integer and a number variable share the name TOTAL. Starting both at -1 shows which of
    // them a total was stored in.
    app.number_vars.push_back(MakeNumberVar("TOTAL", -1.0));
    app.databases.push_back(MakeDatabase("STOCK", 10));
    app.controls.push_back(MakeControl("LIST"));
    app.controls.back().kind = static_cast<std::int32_t>(ControlKind::ListBox);
    // This control displays NAME, so its call log would show if loading a record notified
    // controls.
    app.controls.push_back(MakeControl("NAME_BOX", "NAME"));
    t.Write("STOCK.REC", "NAME\nQTY\n\n");
    t.Write("STOCK.DBS", kThree);
  }

  // Starts the player and opens the database.
  Player& Open() {
    Player& p = t.Start();
    list = &t.Attach("LIST");
    name_box = &t.Attach("NAME_BOX");
    // EXPECT is used because an ASSERT returns without a value and does not compile in a function
    // that returns a reference.
    EXPECT_TRUE(DbOpen(p, "STOCK"));
    return p;
  }

  // Gives the current position, or nullopt when DbPosition reports that there is none. POS is set
  // to -5 first, so a value left from an earlier call cannot pass for an answer. The player must
  // have been started.
  std::optional<std::int32_t> Position() {
    t.Int("POS").value = -5;
    if (!DbPosition(t.player(), "STOCK", "POS")) return std::nullopt;
    return t.Int("POS").value;
  }
  std::string& Name() { return t.Text("NAME").data; }
  std::int32_t& Qty() { return t.Int("QTY").value; }
  std::int32_t& RecordNumber() { return t.Int(kRecordNumber).value; }
  std::int32_t Count() { return t.Db("STOCK").record_count; }

  const std::string kThree = Stock("abc", 5) + Stock("de", 7) + Stock("f", 9);
  PlayerInDir t{"dbops"};
  MemoryControlWindow* list = nullptr;
  MemoryControlWindow* name_box = nullptr;
};

TEST_F(DatabaseOpsTest, OpenShowsRecordZeroAndASecondOpenChangesNothing) {
  Player& p = Open();
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(t.Db("STOCK").open_flag, 1);
  EXPECT_EQ(Name(), "abc");
  EXPECT_EQ(Qty(), 5);
  EXPECT_EQ(RecordNumber(), 0);
  // The variables are written directly: the control showing NAME is not told.
  EXPECT_TRUE(name_box->calls.empty());

  // Moving to record 1 and changing NAME makes a repeated load visible: a second open that read
  // the file again would bring back "abc" and position 0.
  ASSERT_TRUE(DbNext(p, "STOCK"));
  Name() = "zzz";
  EXPECT_TRUE(DbOpen(p, "STOCK"));
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(Name(), "zzz");
  EXPECT_TRUE(name_box->calls.empty());
}

TEST_F(DatabaseOpsTest, OpenWithoutADataFileOrDatabaseFails) {
  std::filesystem::remove(t.File("STOCK.DBS"));
  Player& p = t.Start();
  EXPECT_FALSE(DbOpen(p, "STOCK"));
  EXPECT_FALSE(DbOpen(p, "stock"));  // names are exact
  EXPECT_EQ(t.Db("STOCK").open_flag, 0);
  EXPECT_EQ(Name(), "start");
  // A failed open does not create the file.
  EXPECT_FALSE(std::filesystem::exists(t.File("STOCK.DBS")));
}

TEST_F(DatabaseOpsTest, MovingPastEitherEndLeavesTheRecordAndVariables) {
  Player& p = Open();
  ASSERT_TRUE(DbNext(p, "STOCK"));
  EXPECT_EQ(Name(), "de");
  EXPECT_EQ(RecordNumber(), 1);
  ASSERT_TRUE(DbLast(p, "STOCK"));
  EXPECT_EQ(Name(), "f");
  EXPECT_EQ(RecordNumber(), 2);

  // These values differ from the record at position 2, so a reload on the failed move would
  // overwrite them and be noticed.
  Name() = "x";
  Qty() = 1;
  EXPECT_FALSE(DbNext(p, "STOCK"));
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(Name(), "x");
  EXPECT_EQ(Qty(), 1);
  EXPECT_EQ(RecordNumber(), 2);

  ASSERT_TRUE(DbPrevious(p, "STOCK"));
  EXPECT_EQ(Name(), "de");
  ASSERT_TRUE(DbFirst(p, "STOCK"));
  EXPECT_EQ(RecordNumber(), 0);
  Name() = "x";
  EXPECT_FALSE(DbPrevious(p, "STOCK"));
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Name(), "x");
}

TEST_F(DatabaseOpsTest, AddAppendsARecordAndItsListLine) {
  Player& p = Open();
  Name() = "gh";
  Qty() = 11;
  ASSERT_TRUE(DbAdd(p, "STOCK", "LIST"));
  EXPECT_EQ(Count(), 4);
  // The added record becomes the current one.
  EXPECT_EQ(Position(), 3);
  // The list was not filled before, so it holds just the line of the new record.
  EXPECT_EQ(list->items, std::vector<std::string>{Line("gh", " 11")});
  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kThree + Stock("gh", 11));
}

TEST_F(DatabaseOpsTest, AddOfAnEmptyRecordAddsNothing) {
  Player& p = Open();
  // An empty text and a zero make a record without content. DbAdd still returns true, so success
  // does not mean that a record was added.
  Name() = "";
  Qty() = 0;
  EXPECT_TRUE(DbAdd(p, "STOCK", "LIST"));
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Position(), 0);
  EXPECT_TRUE(list->calls.empty());
}

TEST_F(DatabaseOpsTest, TextOfFullCapacityComesBackOneShorter) {
  Player& p = Open();
  // Six characters fill the field and leave no room for a closing zero.
  Name() = "abcdef";
  Qty() = 1;
  ASSERT_TRUE(DbAdd(p, "STOCK", "LIST"));
  // Showing the new record in the list reloads the variables from it.
  EXPECT_EQ(Name(), "abcde");
  EXPECT_EQ(list->items, std::vector<std::string>{Line("abcde", "  1")});
  ASSERT_TRUE(DbClose(p, "STOCK"));
  // The record itself keeps all six bytes.
  EXPECT_EQ(t.Read("STOCK.DBS"), kThree + "abcdef" + I32Bytes(1));
}

// Each case starts with position 2 and f/9 shown. The names left are listed in record order, and
// position_after is the position before anything is shown again.
struct DeleteCase {
  const char* label;
  std::optional<std::int32_t> s;  // nullopt: no variable named S
  bool deleted;
  std::optional<std::int32_t> position_after;
  std::vector<std::string> names_left;
};
void PrintTo(const DeleteCase& c, std::ostream* os) {
  *os << c.label;
}

class DatabaseDeleteTest : public DatabaseOpsTest,
                           public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DatabaseDeleteTest, RemovesTheRecordAtS) {
  const DeleteCase& c = GetParam();
  // The variable has to go before the player starts. DbDelete then finds no S and deletes nothing.
  if (!c.s) t.app.int_vars.erase(t.app.int_vars.begin() + 2);
  Player& p = Open();
  ASSERT_TRUE(DbLast(p, "STOCK"));  // shows f/9
  if (c.s) t.Int("S").value = *c.s;

  EXPECT_EQ(DbDelete(p, "STOCK", "S"), c.deleted);
  EXPECT_EQ(Position(), c.position_after);
  EXPECT_EQ(Count(), static_cast<std::int32_t>(c.names_left.size()));
  // Nothing is shown: the variables and RECORD_NUMBER keep the old record.
  EXPECT_EQ(Name(), "f");
  EXPECT_EQ(RecordNumber(), 2);
  std::vector<std::string> names;
  // The end is tested after each record is taken, so the walk needs at least one record left. With
  // none, Position() would stay nullopt and the loop would not end.
  for (DbFirst(p, "STOCK");; DbNext(p, "STOCK")) {
    names.push_back(Name());
    if (Position() == Count() - 1) break;
  }
  EXPECT_EQ(names, c.names_left);
}

// After a deletion the position is S, held within the remaining records: deleting 2 of three
// leaves 0 and 1, so 1 becomes current. -3 acts as 0, whereas -1 is refused and the position stays
// at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseDeleteTest,
    ::testing::Values(
        DeleteCase{"middle_makes_the_next_current", 1, true, 1, {"abc", "f"}},
        DeleteCase{"first_makes_the_second_current", 0, true, 0, {"de", "f"}},
        DeleteCase{"last_makes_the_one_before_current", 2, true, 1, {"abc", "de"}},
        DeleteCase{"negative_deletes_the_first", -3, true, 0, {"de", "f"}},
        DeleteCase{"minus_one_deletes_nothing", -1, false, 2, {"abc", "de", "f"}},
        DeleteCase{"past_the_end_deletes_nothing", 3, false, 2, {"abc", "de", "f"}},
        DeleteCase{"without_variable_deletes_nothing", std::nullopt, false, 2, {"abc", "de", "f"}}),
    [](const ::testing::TestParamInfo<DeleteCase>& tp) { return std::string(tp.param.label); });

TEST_F(DatabaseOpsTest, DeletingTheOnlyRecordClearsTheBoundVariables) {
  t.app.number_vars.push_back(MakeNumberVar("PRICE", 2.5));
  t.app.text_vars.push_back(MakeTextVar("NOTE", 8, "unbound"));
  // A string variable named like a field must survive the clearing, which covers text, integer and
  // number variables.
  t.app.string_vars.push_back(MakeStringVar("NAME", "string"));
  // 6 + 4 + 8 bytes for NAME, QTY and PRICE. LABEL is a string variable and takes no room,
  // although it is listed.
  t.app.databases[0].record_size = 18;
  t.Write("STOCK.REC", "NAME\nQTY\nPRICE\nLABEL\n\n");
  t.Write("STOCK.DBS", Stock("abc", 5) + F64Bytes(3.25));
  Player& p = Open();
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(t.Number("PRICE").value, 3.25);

  t.Int("S").value = 0;
  ASSERT_TRUE(DbDelete(p, "STOCK", "S"));
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Position(), std::nullopt);
  EXPECT_EQ(Name(), "");
  EXPECT_EQ(Qty(), 0);
  EXPECT_EQ(t.Number("PRICE").value, 0.0);
  EXPECT_EQ(t.Text("NOTE").data, "unbound");
  EXPECT_EQ(p.app().string_vars[0].data, "kept");
  EXPECT_EQ(p.app().string_vars[1].data, "string");
  // With no records there is nothing to show or delete, and both calls report failure.
  EXPECT_FALSE(DbShow(p, "STOCK"));
  EXPECT_FALSE(DbDelete(p, "STOCK", "S"));
}

TEST_F(DatabaseOpsTest, GoToStopsAtTheLastRecordAndShowsNothing) {
  struct Case {
    std::optional<std::int32_t> s;
    std::int32_t position;
  };
  Player& p = Open();
  ASSERT_TRUE(DbNext(p, "STOCK"));  // position 1, de
  // A negative position changes nothing; no variable means position 0.
  for (Case c : {Case{10, 2}, Case{-1, 2}, Case{0, 0}, Case{1, 1}, Case{std::nullopt, 0}}) {
    SCOPED_TRACE(c.s ? std::to_string(*c.s) : "no variable");
    Name() = "x";
    if (c.s) t.Int("S").value = *c.s;
    DbGoTo(p, "STOCK", c.s ? "S" : "NO_SUCH_VAR");
    EXPECT_EQ(Position(), c.position);
    EXPECT_EQ(Name(), "x");
    // RECORD_NUMBER follows the record last shown, which is still 1 from the DbNext above.
    EXPECT_EQ(RecordNumber(), 1);
  }
}

TEST_F(DatabaseOpsTest, FindShowsTheFirstMatchOrLeavesNoCurrentRecord) {
  struct Case {
    const char* search;
    const char* field;
    std::int32_t record_number;
    const char* name_after;
  };
  Player& p = Open();
  // The search is compared with the field as displayed: 9 in width 3 is "  9", so "9" finds
  // nothing. Trailing blanks do not matter, but letter case does. A failed search has loaded the
  // records up to the last, which is why NAME ends as "f".
  for (Case c :
       {Case{"de", "NAME", 1, "de"}, Case{"de   ", "NAME", 1, "de"}, Case{"  9", "QTY", 2, "f"},
        Case{"9", "QTY", -1, "f"}, Case{"DE", "NAME", -1, "f"}, Case{"zz", "NAME", -1, "f"}}) {
    SCOPED_TRACE(std::string(c.field) + "=\"" + c.search + "\"");
    t.Text("FIND").data = c.search;
    // The result is true even when no record matches. RECORD_NUMBER, -1 on a miss, tells the two
    // apart.
    EXPECT_TRUE(DbFind(p, "STOCK", "FIND", c.field));
    EXPECT_EQ(RecordNumber(), c.record_number);
    EXPECT_EQ(Name(), c.name_after);
    EXPECT_EQ(Position(), c.record_number >= 0 ? std::optional(c.record_number) : std::nullopt);
  }
  // Without a current record, the previous one is the last.
  EXPECT_TRUE(DbPrevious(p, "STOCK"));
  EXPECT_EQ(Position(), 2);
}

TEST_F(DatabaseOpsTest, FindSetsRecordNumberEvenWithoutTheDatabase) {
  Player& p = t.Start();
  EXPECT_FALSE(DbFind(p, "NO_DB", "FIND", "NAME"));
  // The -1 replaces the initial 99 although the call fails.
  EXPECT_EQ(RecordNumber(), -1);
}

TEST_F(DatabaseOpsTest, TotalAddsTheIntegerFieldsIntoX) {
  Player& p = Open();
  ASSERT_TRUE(DbTotal(p, "STOCK", "TOTAL"));
  // 5 + 7 + 9. The text field NAME adds nothing.
  EXPECT_EQ(t.Int("TOTAL").value, 21);
  EXPECT_EQ(t.Number("TOTAL").value, -1.0);
  // Totalling walks through the records and leaves none current, so a caller has to move to a
  // record before using the position again.
  EXPECT_EQ(Position(), std::nullopt);
  EXPECT_EQ(Name(), "f");  // the last record's values
  // A second total starts from zero.
  ASSERT_TRUE(DbTotal(p, "STOCK", "TOTAL"));
  EXPECT_EQ(t.Int("TOTAL").value, 21);
}

// The integers are not mixed in: 0.5 + 2.25 gives 2.75, while QTY would have added 3. The integer
// TOTAL keeps its -1.
TEST_F(DatabaseOpsTest, TotalGoesToTheNumberVariableWhenANumberFieldComesLast) {
  t.app.number_vars.push_back(MakeNumberVar("PRICE", 0.0));
  t.app.databases[0].record_size = 18;
  t.Write("STOCK.REC", "NAME\nQTY\nPRICE\n\n");
  t.Write("STOCK.DBS", Stock("a", 1) + F64Bytes(0.5) + Stock("b", 2) + F64Bytes(2.25));
  Player& p = Open();
  ASSERT_TRUE(DbTotal(p, "STOCK", "TOTAL"));
  EXPECT_EQ(t.Number("TOTAL").value, 2.75);
  EXPECT_EQ(t.Int("TOTAL").value, -1);
}

TEST_F(DatabaseOpsTest, FillListWithAllFieldsFormatsEveryColumn) {
  // Two equal records must still give two lines.
  t.Write("STOCK.DBS", Stock("abc", 7) + Stock("abc", 7));
  Player& p = Open();
  list->items = {"old"};  // the list is not emptied first
  // Starting from record 1 shows that filling ends by showing record 0.
  ASSERT_TRUE(DbNext(p, "STOCK"));
  ASSERT_TRUE(DbFillList(p, "STOCK", "LIST", "", 1));
  EXPECT_EQ(list->items, (std::vector<std::string>{"old", "abc     7", "abc     7"}));
  EXPECT_EQ(RecordNumber(), 0);
  EXPECT_EQ(Position(), 0);
}

TEST_F(DatabaseOpsTest, FillListWithOneFieldReadsItFromItsOwnPlace) {
  Player& p = Open();
  // QTY lies 6 bytes into the record, after NAME. Its offset comes from the whole field list, even
  // though NAME is not displayed.
  ASSERT_TRUE(DbFillList(p, "STOCK", "LIST", "QTY", 0));
  EXPECT_EQ(list->items, (std::vector<std::string>{"  5", "  7", "  9"}));
  list->items.clear();
  ASSERT_TRUE(DbFillList(p, "STOCK", "LIST", "NAME", 0));
  // A single text column is not padded, unlike the text in a line of all fields.
  EXPECT_EQ(list->items, (std::vector<std::string>{"abc", "de", "f"}));
  // Afterwards the first record is shown.
  EXPECT_EQ(Name(), "abc");
  EXPECT_EQ(Qty(), 5);
}

TEST_F(DatabaseOpsTest, FillListNeedsRecordsAndAWindow) {
  // Open would attach a window to LIST, and the first check needs the list without one.
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  EXPECT_FALSE(DbFillList(p, "STOCK", "LIST", "", 1));  // LIST has no window
  MemoryControlWindow& w = t.Attach("LIST");
  ASSERT_TRUE(DbDeleteAll(p, "STOCK"));
  EXPECT_FALSE(DbFillList(p, "STOCK", "LIST", "", 1));
  EXPECT_TRUE(w.calls.empty());
}

TEST_F(DatabaseOpsTest, UpdateReplacesTheCurrentRecordAndLineB) {
  Player& p = Open();
  // Updating replaces an existing line, so the list must hold the lines of all records first.
  ASSERT_TRUE(DbFillList(p, "STOCK", "LIST", "", 1));
  ASSERT_TRUE(DbNext(p, "STOCK"));
  ASSERT_EQ(RecordNumber(), 1);
  Name() = "zz";
  Qty() = 1;
  ASSERT_TRUE(DbUpdate(p, "STOCK", "LIST"));
  EXPECT_EQ(list->items,
            (std::vector<std::string>{Line("abc", "  5"), Line("zz", "  1"), Line("f", "  9")}));
  EXPECT_EQ(Count(), 3);

  // An empty record replaces nothing.
  Name() = "";
  Qty() = 0;
  ASSERT_TRUE(DbUpdate(p, "STOCK", "LIST"));
  EXPECT_EQ(list->items.size(), 3u);
  ASSERT_TRUE(DbClose(p, "STOCK"));
  // The file still has zz/1, which shows that the empty update left the record alone as well as
  // the line count.
  EXPECT_EQ(t.Read("STOCK.DBS"), Stock("abc", 5) + Stock("zz", 1) + Stock("f", 9));
}

TEST_F(DatabaseOpsTest, CountAndPositionStoreIntoS) {
  Player& p = t.Start();
  t.Int("S").value = 7;
  EXPECT_FALSE(DbCount(p, "NO_DB", "S"));
  // The count is stored even on failure: 0 replaces the 7.
  EXPECT_EQ(t.Int("S").value, 0);
  // A database that exists but is not open counts as having 0 records, and the call succeeds.
  EXPECT_TRUE(DbCount(p, "STOCK", "S"));
  EXPECT_EQ(t.Int("S").value, 0);
  EXPECT_EQ(Position(), std::nullopt);
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  EXPECT_TRUE(DbCount(p, "STOCK", "S"));
  EXPECT_EQ(t.Int("S").value, 3);
  ASSERT_TRUE(DbLast(p, "STOCK"));
  EXPECT_EQ(Position(), 2);
}

TEST_F(DatabaseOpsTest, DeleteAllClearsMemoryAndTheNextCloseEmptiesTheFile) {
  Player& p = Open();
  ASSERT_TRUE(DbDeleteAll(p, "STOCK"));
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Name(), "");
  EXPECT_EQ(Qty(), 0);
  // Deleting works in memory, so the file keeps its 30 bytes until the database is closed.
  EXPECT_EQ(t.Read("STOCK.DBS"), kThree);
  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), "");
}

TEST_F(DatabaseOpsTest, RecordsAddedWhileClosedComeFirstAfterOpening) {
  Player& p = t.Start();
  Name() = "new";
  Qty() = 3;
  // Adding does not need an open database. The record waits in memory, and opening puts the three
  // from the file behind it.
  ASSERT_TRUE(DbAdd(p, "STOCK", ""));
  EXPECT_EQ(Count(), 1);
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  EXPECT_EQ(Count(), 4);
  // record_count and the vector of records have to agree after the two sources are joined.
  EXPECT_EQ(t.Db("STOCK").records.size(), 4u);
  EXPECT_EQ(Name(), "new");
  EXPECT_EQ(RecordNumber(), 0);
  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), Stock("new", 3) + kThree);
}

TEST_F(DatabaseOpsTest, NumberColumnsUseTheirFormat) {
  t.app.number_vars.push_back(MakeNumberVar("PRICE", 0.0, 7, 2, /*currency=*/true));
  t.app.databases[0].record_size = 18;
  t.Write("STOCK.REC", "NAME\nQTY\nPRICE\n\n");
  t.Write("STOCK.DBS", Stock("abc", 5) + F64Bytes(3.25));
  Player& p = Open();
  ASSERT_TRUE(DbFillList(p, "STOCK", "LIST", "", 1));
  ASSERT_TRUE(DbFillList(p, "STOCK", "LIST", "PRICE", 0));
  // The number takes width 7 with 2 decimals, "   3.25", and the currency sign stands in front,
  // which makes 8 characters. Within a full line a blank separates it from QTY.
  EXPECT_EQ(list->items, (std::vector<std::string>{Line("abc", "  5") + " $   3.25", "$   3.25"}));
}

// The action kinds reach the operations with their operands in place.
TEST_F(DatabaseOpsTest, ActionKindsRunTheOperations) {
  // The actions share one name and run in the order of the list, each relying on the state left by
  // those before it. The position must be stored before the total, because totalling leaves no
  // current record.
  t.app.actions = {
      MakeAction("RUN", 167, "STOCK"),
      MakeAction("RUN", 179, "STOCK", "S"),
      MakeAction("RUN", 181, "STOCK", "LIST", "NAME", 0),
      MakeAction("RUN", 182, "STOCK", "FIND", "NAME"),
      MakeAction("RUN", 173, "STOCK", "POS"),
      MakeAction("RUN", 183, "STOCK", "", "TOTAL"),
  };
  t.app.text_vars[1].data = "de";  // FIND
  // The database is opened by the actions themselves, so Start is used and not Open.
  Player& p = t.Start();
  MemoryControlWindow& w = t.Attach("LIST");
  RunActions(p, "RUN");
  EXPECT_EQ(t.Int("S").value, 3);
  EXPECT_EQ(w.items, (std::vector<std::string>{"abc", "de", "f"}));
  EXPECT_EQ(t.Int("POS").value, 1);
  // The found record's number survives the total that runs after it.
  EXPECT_EQ(RecordNumber(), 1);
  EXPECT_EQ(t.Int("TOTAL").value, 21);
}

}  // namespace
}  // namespace korset
