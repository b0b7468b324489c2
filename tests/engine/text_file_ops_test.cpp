// SPDX-License-Identifier: MIT
// List, combo and edit contents to and from text files, and the file dialogs.

#include "actions/text_file_ops.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "actions/control_creation.h"
#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "engine/file_size_limit.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;
using namespace std::string_literals;
using Items = std::vector<std::string>;

// Runs the load, save and file dialog operations on a player in a temporary directory, with
// controls that are in-memory windows and a host that records what it is asked. The constructor
// only describes the application; a test then calls Start, which creates the player and attaches
// the windows, and the window pointers are null until then. After that a test sets the value of
// FILE, runs an operation and looks at the windows, the files on disk and the host's records.
// Operations find their control and variable by name, so most tests differ only in the value of
// FILE and the contents they prepare.
class TextFileOpsTest : public ::testing::Test {
 protected:
  // Everything here must be in t.app before Start builds the player from it. PATH holds 20
  // characters so that the dialog tests can reach its limit, and S starts at 7 so that a stored 0
  // or 1 can be told from no store at all.
  TextFileOpsTest() {
    t.app.text_vars.push_back(MakeTextVar("FILE", 255, "items.txt"));
    t.app.text_vars.push_back(MakeTextVar("PATH", 20, "old"));
    t.app.int_vars.push_back(MakeIntVar("S", 7));
    t.app.controls.push_back(MakeControl("LIST"));
    t.app.controls.back().kind = static_cast<std::int32_t>(ControlKind::ListBox);
    t.app.controls.push_back(MakeControl("COMBO"));
    t.app.controls.back().kind = static_cast<std::int32_t>(ControlKind::ComboBox);
    ControlRec multi_line = MakeControl("EDIT");
    // Apart from the name, this is the only difference between EDIT and LINE.
    multi_line.option1 = 1;
    t.app.controls.push_back(multi_line);
    t.app.controls.push_back(MakeControl("LINE"));
    t.app.controls.push_back(MakeControl("CLOSED"));  // its form is not open
  }

  // Attaches a window to every control but CLOSED, which therefore stands for a control whose
  // window does not exist. The focus value 77 has no meaning of its own; it comes back as the
  // owner of message boxes and file dialogs, which shows that they belong to the focused window.
  Player& Start() {
    Player& p = t.Start();
    list = &t.Attach("LIST");
    combo = &t.Attach("COMBO");
    edit = &t.Attach("EDIT");
    line = &t.Attach("LINE");
    t.host.focus = 77;
    return p;
  }
  // Returns a reference into the variable, so assigning to it changes what the next operation
  // reads, without passing through any operation under test.
  std::string& FileValue() { return t.Text("FILE").data; }
  // An edit file is named by the value alone: a full path here.
  void UseEditFile(std::string_view name) { FileValue() = t.File(name).string(); }

  PlayerInDir t{"textfiles"};
  MemoryControlWindow* list = nullptr;
  MemoryControlWindow* combo = nullptr;
  MemoryControlWindow* edit = nullptr;
  MemoryControlWindow* line = nullptr;
};

struct ItemFileCase {
  const char* label;
  std::string bytes;
  Items items;
};
// GoogleTest finds this by argument-dependent lookup and prints the label for a parameter instead
// of dumping its bytes.
void PrintTo(const ItemFileCase& c, std::ostream* os) {
  *os << c.label;
}

// Joins the fixture to a parameter, so that each file below gets a fresh directory and player.
class LoadItemFileTest : public TextFileOpsTest,
                         public ::testing::WithParamInterface<ItemFileCase> {};

TEST_P(LoadItemFileTest, ReplacesTheItemsOfListsAndCombos) {
  const ItemFileCase& c = GetParam();
  t.Write("items.txt", c.bytes);
  Player& p = Start();
  // The old items make a load that appends show up, and they give the empty file something to
  // remove.
  for (MemoryControlWindow* w : {list, combo}) w->items = {"old 1", "old 2"};
  LoadItemFile(p, "LIST", "FILE");
  LoadItemFile(p, "COMBO", "FILE");
  EXPECT_EQ(list->items, c.items);
  EXPECT_EQ(combo->items, c.items);
  EXPECT_TRUE(t.host.calls.empty());
}

// An empty line with CR-LF still has its CR and counts as an item, while a bare LF has nothing
// before it and ends the reading. The zero byte also drops the line it stands in, so "tw" is not
// added. That row needs the s suffix, since a plain literal would end at the zero byte when made
// into a string. The labels become test names and must stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadItemFileTest,
    ::testing::Values(
        ItemFileCase{"crlf_lines", "one\r\ntwo\r\n", {"one", "two"}},
        ItemFileCase{"empty_crlf_line_is_an_item", "one\r\n\r\ntwo\r\n", {"one", "", "two"}},
        ItemFileCase{"lf_only_stops_at_empty_line", "one\ntwo\n\nthree\n", {"one", "two"}},
        ItemFileCase{"zero_byte_ends_without_its_line", "one\r\ntw\0o\r\nthree\r\n"s, {"one"}},
        ItemFileCase{"last_line_without_line_feed_added", "one\r\ntwo", {"one", "two"}},
        ItemFileCase{"empty_file_empties_the_control", "", {}}),
    [](const ::testing::TestParamInfo<ItemFileCase>& tp) { return std::string(tp.param.label); });

TEST_F(TextFileOpsTest, LoadingASortedListSortsTheLines) {
  t.Write("items.txt", "pear\nApple\nfig\n");
  Player& p = Start();
  // The option is set on the player's own copy of the control, before the load, because the load
  // is what has to put the lines in order.
  FindByName(p.app().controls, "LIST")->option4 = 1;
  LoadItemFile(p, "LIST", "FILE");
  EXPECT_EQ(list->items, (Items{"Apple", "fig", "pear"}));
}

TEST_F(TextFileOpsTest, AFormsListsSharingAnItemFileGetItFromOneRead) {
  t.Write("items.txt", "b\na\n");
  Player& p = Start();
  for (const char* name : {"LIST", "COMBO"})
    FindByName(p.app().controls, name)->content = "items.txt";
  FindByName(p.app().controls, "COMBO")->option4 = 1;  // sorted
  ItemFileCache files;
  // The first control fills the cache, and the second must be served from it because the file is
  // gone by then. LIST shows the lines in file order and COMBO sorts them, so sorting belongs to
  // the control and not to the shared lines.
  GiveFirstContent(p, *FindByName(p.app().controls, "LIST"), &files);
  std::filesystem::remove(t.File("items.txt"));  // a second read would find nothing
  GiveFirstContent(p, *FindByName(p.app().controls, "COMBO"), &files);
  EXPECT_EQ(list->items, (Items{"b", "a"}));
  EXPECT_EQ(combo->items, (Items{"a", "b"}));
  // A file that cannot be read gives a null pointer rather than an empty list, so callers have to
  // check it.
  EXPECT_EQ(files.Lines(p, "missing.txt"), nullptr);
}

TEST_F(TextFileOpsTest, ItemFilesAreNamedInsideTheApplicationDirectory) {
  t.Write("sub/items.txt", "inner\n");
  Player& p = Start();
  FileValue() = "sub\\items.txt";
  LoadItemFile(p, "LIST", "FILE");
  EXPECT_EQ(list->items, Items{"inner"});

  // A name that leaves the directory names no file: nothing read or written.
  const std::filesystem::path outside =
      t.dir.path().parent_path() / (t.dir.path().filename().string() + ".txt");
  { std::ofstream(outside, std::ios::binary) << "outside\r\n"; }
  // The outside file is a sibling of the temporary directory and takes its name from it, which
  // keeps it apart from other tests' files. It is not inside the directory, so the test removes it
  // itself.
  FileValue() = "..\\" + outside.filename().string();
  LoadItemFile(p, "LIST", "FILE");
  EXPECT_EQ(list->items, Items{"inner"});
  SaveItemFile(p, "LIST", "FILE");
  // A successful save empties the control, so items that are still there show that the save gave
  // up before that step.
  EXPECT_EQ(list->items, Items{"inner"});
  EXPECT_EQ(PlayerInDir::ReadFile(outside), "outside\r\n");
  std::filesystem::remove(outside);
  EXPECT_TRUE(t.host.calls.empty());
}

TEST_F(TextFileOpsTest, MissingFileEmptyValueOrClosedFormDoNothing) {
  t.Write("items.txt", "one\n");
  Player& p = Start();
  list->items = {"kept"};
  // The name is valid but no such file exists. The load must leave the items alone, and the save
  // from CLOSED must not create the file, which is checked further down.
  FileValue() = "missing.txt";
  LoadItemFile(p, "LIST", "FILE");
  SaveItemFile(p, "CLOSED", "FILE");
  FileValue() = "";
  LoadItemFile(p, "LIST", "FILE");
  SaveItemFile(p, "LIST", "FILE");
  LoadItemFile(p, "LIST", "NO_SUCH_VAR");
  EXPECT_EQ(list->items, Items{"kept"});
  // Stronger than comparing the items: the window was not called at all, so it was not emptied and
  // refilled either.
  EXPECT_EQ(list->calls, Items{});
  EXPECT_FALSE(std::filesystem::exists(t.File("missing.txt")));
  EXPECT_TRUE(t.host.calls.empty());
}

TEST_F(TextFileOpsTest, SavingWritesCrLfLinesAndEmptiesTheControl) {
  Player& p = Start();
  combo->items = {"a", "b", "c"};
  SaveItemFile(p, "COMBO", "FILE");
  EXPECT_EQ(t.Read("items.txt"), "a\r\nb\r\nc\r\n");
  // Emptying is part of a list or combo save, so a caller that wants to keep the items on show has
  // to load them again.
  EXPECT_TRUE(combo->items.empty());

  // An empty list writes an empty file.
  t.Write("items.txt", "old\r\n");
  SaveItemFile(p, "LIST", "FILE");
  EXPECT_EQ(t.Read("items.txt"), "");

  // What is saved loads back the same.
  list->items = {"x", "", "y"};
  SaveItemFile(p, "LIST", "FILE");
  LoadItemFile(p, "LIST", "FILE");
  EXPECT_EQ(list->items, (Items{"x", "", "y"}));
}

TEST_F(TextFileOpsTest, AFailedListSaveKeepsTheOldFileAndTheItems) {
  t.Write("items.txt", "old\r\n");
  Player& p = Start();
  list->items = {"first item", "second item"};
  {
    // Eight bytes are less than the first line alone, which takes 10 characters and a CR-LF. The
    // limit lasts only for this block, so the checks after it run without it.
    FileSizeLimit limit(8);
    ASSERT_TRUE(limit.active());
    SaveItemFile(p, "LIST", "FILE");
    // The repeat is deliberate: it fails for the same reason and must not add a second box.
    SaveItemFile(p, "LIST", "FILE");
  }
  EXPECT_EQ(t.Read("items.txt"), "old\r\n");
  EXPECT_EQ(list->items, (Items{"first item", "second item"}));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(t.dir.path())) ++files;
  // Only items.txt may be left, so a failed save must not leave a partly written file of another
  // name behind.
  EXPECT_EQ(files, 1u);
  // Said by one box, however often it fails.
  EXPECT_EQ(t.host.calls, (Items{"not_saved_box \"Couldn't save items.txt: file too large\""}));
}

// A save turns each CR-LF into a line feed and ends the last line too. "first\r\nsecond" therefore
// comes back with a CR-LF at its end, so a save followed by a load is not an exact round trip for
// text without a final line end.
TEST_F(TextFileOpsTest, EditSaveWritesLineFeedsAndLoadsBackAsCrLf) {
  Player& p = Start();
  UseEditFile("notes.txt");
  edit->text = "first\r\nsecond";
  SaveEditFile(p, "EDIT", "FILE");
  EXPECT_EQ(t.Read("notes.txt"), "first\nsecond\n");
  EXPECT_EQ(edit->text, "first\r\nsecond");  // the control is not changed

  edit->text = "other";
  // Drops whatever was recorded so far, so that the list compared below holds the calls of the
  // load alone.
  edit->calls.clear();
  LoadEditFile(p, "EDIT", "FILE");
  EXPECT_EQ(edit->text, "first\r\nsecond\r\n");
  // The path shows while the file is read.
  EXPECT_EQ(edit->calls,
            (Items{"set_text " + FileValue(), "set_text ", "set_text first\r\nsecond\r\n"}));
  EXPECT_TRUE(t.host.message_boxes.empty());
}

TEST_F(TextFileOpsTest, EditLoadTurnsLoneLineFeedsIntoCrLf) {
  struct Case {
    std::string file;
    std::string shown;
  };
  Player& p = Start();
  UseEditFile("notes.txt");
  // Only a line feed without a CR before it gains one: in the second case the first line end stays
  // and the second one grows. Unlike a save, a load adds no end to a last line without one, so "c"
  // stays bare.
  for (const Case& c : {Case{"a\nb\n", "a\r\nb\r\n"}, Case{"a\r\nb\nc", "a\r\nb\r\nc"},
                        Case{"\n\n", "\r\n\r\n"}, Case{"a\r\r\n", "a\r\r\n"}, Case{"", ""}}) {
    SCOPED_TRACE(c.file);
    t.Write("notes.txt", c.file);
    // Without some text beforehand, the empty file could not show that the load clears the
    // control.
    edit->text = "before";
    LoadEditFile(p, "EDIT", "FILE");
    EXPECT_EQ(edit->text, c.shown);
  }
}

TEST_F(TextFileOpsTest, RelativeEditFilesAreNamedTheApplicationsWay) {
  t.Write("Docs/Notes.txt", "line\n");
  Player& p = Start();
  FileValue() = "docs\\notes.txt";
  LoadEditFile(p, "EDIT", "FILE");
  EXPECT_EQ(edit->text, "line\r\n");
  edit->text = "saved";
  SaveEditFile(p, "EDIT", "FILE");
  // The lower-case name has to lead to the existing Docs/Notes.txt for saving as well. Reading it
  // back under its own spelling shows that no second file was made beside it on a case-sensitive
  // file system.
  EXPECT_EQ(t.Read("Docs/Notes.txt"), "saved\n");
  EXPECT_TRUE(t.host.message_boxes.empty());

  // A relative name that leaves the directory cannot be opened.
  const std::string outside = t.dir.path().filename().string() + ".txt";
  FileValue() = "..\\" + outside;
  SaveEditFile(p, "EDIT", "FILE");
  EXPECT_FALSE(std::filesystem::exists(t.dir.path().parent_path() / outside));
  EXPECT_EQ(t.host.message_boxes.size(), 1u);
}

TEST_F(TextFileOpsTest, SingleLineEditSavesItsLine) {
  Player& p = Start();
  UseEditFile("line.txt");
  line->text = "just one";
  SaveEditFile(p, "LINE", "FILE");
  // The single line gets a final line feed just as the last line of EDIT does.
  EXPECT_EQ(t.Read("line.txt"), "just one\n");
  EXPECT_TRUE(t.host.message_boxes.empty());
}

TEST_F(TextFileOpsTest, EditFilesThatCannotBeOpenedSayErrorOpeningFile) {
  Player& p = Start();
  // The directory is missing, not just the file, so the save cannot succeed by creating the file.
  UseEditFile("no_dir/notes.txt");
  LoadEditFile(p, "EDIT", "FILE");
  // The load puts the path into the control before it opens the file, and a failure leaves it
  // there. The save below fails without touching the text.
  EXPECT_EQ(edit->text, FileValue());  // still showing the path
  edit->text = "text";
  SaveEditFile(p, "EDIT", "FILE");
  EXPECT_EQ(edit->text, "text");
  ASSERT_EQ(t.host.message_boxes.size(), 2u);
  for (const RecordingHost::MessageBoxCall& box : t.host.message_boxes) {
    EXPECT_EQ(box.text, "error opening file");
    EXPECT_EQ(box.caption, "");
    EXPECT_EQ(box.owner, 77u);
  }

  // Without a value or a window nothing happens at all.
  FileValue() = "";
  LoadEditFile(p, "EDIT", "FILE");
  SaveEditFile(p, "EDIT", "FILE");
  UseEditFile("notes.txt");
  // Now the value is good and the window is missing. No further box may appear, and the save must
  // not create the file.
  LoadEditFile(p, "CLOSED", "FILE");
  SaveEditFile(p, "CLOSED", "FILE");
  EXPECT_EQ(t.host.message_boxes.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(t.File("notes.txt")));
}

TEST_F(TextFileOpsTest, AFailedEditSaveKeepsTheOldFile) {
  Player& p = Start();
  UseEditFile("notes.txt");
  t.Write("notes.txt", "old\n");
  edit->text = "a much longer text than the limit";
  {
    FileSizeLimit limit(8);
    ASSERT_TRUE(limit.active());
    // The text is longer than eight bytes, so writing fails although the file can be opened. The
    // user gets the same message as for a failed open, in contrast to the box a failed list save
    // shows.
    SaveEditFile(p, "EDIT", "FILE");
  }
  EXPECT_EQ(t.Read("notes.txt"), "old\n");
  ASSERT_EQ(t.host.message_boxes.size(), 1u);
  EXPECT_EQ(t.host.message_boxes[0].text, "error opening file");
  // Message boxes are entered in the host's calls as well, so one call means just this box.
  EXPECT_EQ(t.host.calls.size(), 1u);  // that box alone: no box of the player's
}

// Edit files outside the application's folder are read and written only as
// the user allows, wherever the name points: a full path, a name climbing
// out with "..", a link leading out. Inside nothing is asked.
TEST_F(TextFileOpsTest, EditFilesOutsideTheFolderOnlyWhenAllowed) {
  TempDir outside("textfiles-outside");
  outside.Write("notes.txt", "theirs\n");
  // The name through this link looks as if it stays in the folder, so it can only be recognized by
  // following the link.
  std::filesystem::create_symlink(outside.path(), t.File("link"));
  const std::string up = "..\\" + outside.path().filename().string() + "\\notes.txt";
  Player& p = Start();
  for (const std::string& name :
       {(outside.path() / "notes.txt").string(), up, std::string("link\\notes.txt")}) {
    SCOPED_TRACE(name);
    t.host.calls.clear();
    t.host.message_boxes.clear();
    FileValue() = name;
    // With permission refused, the save must leave the other file as it was and the load must stop
    // with the path still showing. Each of them ends in a box, which makes two.
    t.host.allow_outside_files = false;
    edit->text = "mine";
    SaveEditFile(p, "EDIT", "FILE");
    LoadEditFile(p, "EDIT", "FILE");
    EXPECT_EQ(edit->text, name);
    EXPECT_EQ(PlayerInDir::ReadFile(outside.path() / "notes.txt"), "theirs\n");
    ASSERT_EQ(t.host.message_boxes.size(), 2u);
    EXPECT_EQ(t.host.message_boxes[1].text, "error opening file");
    ASSERT_GE(t.host.calls.size(), 1u);
    // The save runs first, so the first recorded question must be about writing.
    EXPECT_TRUE(t.host.calls[0].starts_with("outside_file write \"")) << t.host.calls[0];
    EXPECT_TRUE(t.host.calls[0].ends_with("notes.txt\" refused")) << t.host.calls[0];

    t.host.allow_outside_files = true;
    edit->text = "mine";
    SaveEditFile(p, "EDIT", "FILE");
    EXPECT_EQ(PlayerInDir::ReadFile(outside.path() / "notes.txt"), "mine\n");
    LoadEditFile(p, "EDIT", "FILE");
    EXPECT_EQ(edit->text, "mine\r\n");
    // Still the two boxes from the refused attempts: with permission neither operation reports
    // anything.
    EXPECT_EQ(t.host.message_boxes.size(), 2u);
    // All three names lead to this one file, so its contents are restored before the next name is
    // tried.
    outside.Write("notes.txt", "theirs\n");
  }

  // Inside the folder, by a full path or a relative name, nothing is asked.
  t.host.calls.clear();
  // Permission stays off here, so a save and load that succeed with no recorded call show that the
  // host was not even asked.
  t.host.allow_outside_files = false;
  for (const std::string& name : {t.File("mine.txt").string(), std::string("mine.txt")}) {
    FileValue() = name;
    edit->text = "inside";
    SaveEditFile(p, "EDIT", "FILE");
    LoadEditFile(p, "EDIT", "FILE");
    EXPECT_EQ(edit->text, "inside\r\n");
  }
  EXPECT_TRUE(t.host.calls.empty());
}

// Allowed or not, a save never replaces a device, a pipe or a folder.
TEST_F(TextFileOpsTest, AnEditSaveWritesNothingButARegularFile) {
  Player& p = Start();
  // Permission is given so that a refusal below can only come from the kind of file.
  t.host.allow_outside_files = true;
  // A link to a device rather than the device itself: a save that went
  // wrong would replace the link, never the system's device.
  std::filesystem::create_symlink("/dev/null", t.File("device"));
  // An ordinary blocking open of a pipe for writing waits until a reader appears, so a save that
  // opened it that way would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo(t.File("pipe").c_str(), 0600), 0);
  std::filesystem::create_directories(t.File("folder"));
  for (const char* name : {"device", "pipe", "folder"}) {
    SCOPED_TRACE(name);
    FileValue() = t.File(name).string();
    edit->text = "two\r\nlines";
    SaveEditFile(p, "EDIT", "FILE");
  }
  // This query follows the link, so it would be false if a save had put a regular file in the
  // link's place.
  EXPECT_TRUE(std::filesystem::is_character_file(t.File("device")));
  EXPECT_TRUE(std::filesystem::is_fifo(t.File("pipe")));
  EXPECT_TRUE(std::filesystem::is_directory(t.File("folder")));
  ASSERT_EQ(t.host.message_boxes.size(), 3u);
  for (const RecordingHost::MessageBoxCall& box : t.host.message_boxes)
    EXPECT_EQ(box.text, "error opening file");
}

TEST_F(TextFileOpsTest, ChooseOpenFileStoresThePathAndTheAnswer) {
  struct Case {
    std::optional<std::string> choice;
    std::string path_after;
    std::int32_t s_after;
  };
  Player& p = Start();
  const std::string fits = "/data/twenty_chars.x";  // 20 characters, PATH's capacity
  ASSERT_EQ(fits.size(), 20u);
  // The cases share PATH and depend on their order. A cancel leaves "old", and 20 characters fit
  // exactly. The next path has 22, so PATH is emptied instead of cut while S still says 1. The
  // last cancel then finds PATH empty and leaves it so. A caller therefore cannot take S alone as
  // proof that PATH holds the chosen file.
  for (const Case& c : {Case{std::nullopt, "old", 0}, Case{fits, fits, 1},
                        Case{"/data/twenty-one_chars", "", 1}, Case{std::nullopt, "", 0}}) {
    SCOPED_TRACE(c.choice.value_or("cancelled"));
    // Set back each time, so that an answer equal to the previous one still has to be written.
    t.Int("S").value = 7;
    t.host.file_choices.push_back(c.choice);
    ChooseFile(p, FileDialog::Open, "PATH", "S");
    EXPECT_EQ(t.Text("PATH").data, c.path_after);
    EXPECT_EQ(t.Int("S").value, c.s_after);
    if (c.choice) {
      // The scratch text receives the whole path even when PATH was too small for it.
      EXPECT_EQ(p.values().scratch, *c.choice);
    }
  }
  ASSERT_FALSE(t.host.calls.empty());
  // The initial name is empty although PATH held "old" at that moment: opening proposes nothing,
  // unlike saving in the next test.
  EXPECT_EQ(
      t.host.calls[0],
      "choose_open_file owner=77 title=\"Open Text File\" filter=\"All Files (*.*) \"|\"*.*\" "
      "initial=\"\"");
}

TEST_F(TextFileOpsTest, ChooseSaveFileProposesTheTextOfT) {
  Player& p = Start();
  t.Text("PATH").data = "report.txt";
  // Only one answer is queued. The second dialog finds none left and counts as cancelled, which is
  // why S is 0 after it.
  t.host.file_choices.push_back("/data/report.txt");
  ChooseFile(p, FileDialog::Save, "PATH", "S");
  EXPECT_EQ(t.Text("PATH").data, "/data/report.txt");
  EXPECT_EQ(t.Int("S").value, 1);

  // Without a text variable named T the scratch text is proposed.
  p.SetScratch("scratch.txt");
  ChooseFile(p, FileDialog::Save, "NO_SUCH_VAR", "S");
  EXPECT_EQ(t.Int("S").value, 0);
  ASSERT_EQ(t.host.calls.size(), 2u);
  EXPECT_EQ(
      t.host.calls[0],
      "choose_save_file owner=77 title=\"Save Text File\" filter=\"All Files (*.*) \"|\"*.*\" "
      "initial=\"report.txt\"");
  EXPECT_NE(t.host.calls[1].find("initial=\"scratch.txt\""), std::string::npos) << t.host.calls[1];
}

// The action kinds reach the operations with their operands in place.
TEST_F(TextFileOpsTest, ActionKindsRunTheOperations) {
  // The order of the rows matters. The combo's items go out to items.txt, from there into the
  // list, back to the file and into the combo again. Since a save empties its control, the list
  // ends empty and the combo full; swapped operands or a skipped step would leave a different
  // picture.
  t.app.actions = {
      MakeAction("RUN", 155, "PATH", "S"),     MakeAction("RUN", 121, "COMBO", "FILE"),
      MakeAction("RUN", 103, "LIST", "FILE"),  MakeAction("RUN", 104, "LIST", "FILE"),
      MakeAction("RUN", 120, "COMBO", "FILE"),
  };
  Player& p = Start();
  t.host.file_choices.push_back("/a/b.txt");
  combo->items = {"x", "y"};
  RunActions(p, "RUN");
  EXPECT_EQ(t.Text("PATH").data, "/a/b.txt");
  EXPECT_EQ(t.Int("S").value, 1);
  EXPECT_TRUE(list->items.empty());
  EXPECT_EQ(combo->items, (Items{"x", "y"}));
  EXPECT_EQ(t.Read("items.txt"), "x\r\ny\r\n");
}

}  // namespace
}  // namespace korset
