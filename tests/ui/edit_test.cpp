// SPDX-License-Identifier: MIT
#include "controls/edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QTest>
#include <fstream>
#include <sstream>

#include "actions/control_ops.h"
#include "actions/text_file_ops.h"
#include "appfile/limits.h"
#include "controls/rich_edit.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeIntVar;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::TempDir;
using testing::RunningPlayer;

// The four colours all differ, so a palette check tells background from text and focused from
// unfocused.
const QColor kBack(255, 255, 200);
const QColor kFocusBack(200, 255, 200);
const QColor kText(200, 0, 0);
const QColor kFocusText(0, 0, 200);

// A visible single-line edit that the tests adapt by changing a few fields. content names a text
// variable, not the text itself, and back_name and alt_name name the brushes for the unfocused and
// the focused background. Fields are 24 high, so callers with several step y by 30 to keep them
// apart.
ControlRec EditRec(std::string name, int y = 10) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = "MAIN_WINDOW";
  c.kind = 2;
  c.content = "START";
  c.visible = 1;
  c.x = 10;
  c.y = y;
  c.width = 200;
  c.height = 24;
  c.border = 2;
  c.option6 = 1;  // a tab stop
  c.back_name = "BACK";
  c.alt_name = "FOCUS";
  // colour1 is the text colour without the focus, colour2 the one with it.
  c.colour1 = {kText.red(), kText.green(), kText.blue()};
  c.colour2 = {kFocusText.red(), kFocusText.green(), kFocusText.blue()};
  return c;
}

// The smallest application that the edit tests share. START fills the fields made by EditRec, SRC
// is the input of the set and type actions, GOT starts as "nothing" so that a write to it shows,
// and FILE holds a file name. Tests add further variables and actions before they hand the
// application to the player.
Application EditApp(std::vector<ControlRec> controls) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.brushes = {BrushRec{"BACK", kBack.red(), kBack.green(), kBack.blue(), {}},
                 BrushRec{"FOCUS", kFocusBack.red(), kFocusBack.green(), kFocusBack.blue(), {}}};
  // Lists of allowed characters, which a field refers to by name through group_name.
  app.string_vars = {MakeStringVar("DIGITS", "0123456789"), MakeStringVar("LETTERS", "ABC")};
  app.text_vars = {MakeTextVar("START", 80, "first"), MakeTextVar("SRC", 80, "abc"),
                   MakeTextVar("GOT", 80, "nothing"), MakeTextVar("FILE", 200, "")};
  app.controls = std::move(controls);
  return app;
}

// Casts from the widget to the interface that single-line and multi-line edits share; the result
// is null for a widget that is not an edit.
EditControl* EditOf(RunningPlayer& p, std::string_view name) {
  return dynamic_cast<EditControl*>(p.Widget(name));
}
// A reference into the running application, so tests use it both to change an action's input and
// to read its result. The name must exist, since the lookup's result is dereferenced directly.
std::string& TextVar(RunningPlayer& p, std::string_view name) {
  return FindByName(p.app().text_vars, name)->data;
}

// Qt reports a widget as focused only while its window is the active one, so tests that send keys
// or check the focus call this before setFocus().
void Activate(RunningPlayer& p) {
  p.window().activateWindow();
  QApplication::setActiveWindow(&p.window());
  RunningPlayer::Settle();
}

// Binary mode keeps the line ends as they are on disk, which the save tests compare byte for byte.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Each record turns on a few options and the checks read them back from the Qt widget: option1
// makes the edit multi-line, option6 decides the tab stop, and pressed and option3 together give a
// read-only password field.
TEST(Edit, CreationStyles) {
  ControlRec plain = EditRec("PLAIN");
  ControlRec multi = EditRec("MULTI", 40);
  multi.option1 = 1;
  multi.colour4.blue = 2;  // vertical scroll bar
  ControlRec secret = EditRec("SECRET", 70);
  secret.pressed = 1;
  secret.option3 = 1;
  secret.option6 = 0;
  ControlRec off = EditRec("OFF", 100);
  off.option8 = 1;
  off.visible = 0;
  RunningPlayer p(EditApp({plain, multi, secret, off}));

  auto* line = dynamic_cast<LineEdit*>(p.Widget("PLAIN"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "first");
  EXPECT_TRUE(line->HasTabStop());
  EXPECT_EQ(line->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(line->contentsMargins(), QMargins(1, 1, 1, 1));  // the one-pixel line

  auto* text = dynamic_cast<TextEdit*>(p.Widget("MULTI"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // With only the vertical bar asked for, long lines have no way to scroll sideways, so the text
  // wraps at the widget's width.
  EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  auto* password = dynamic_cast<LineEdit*>(p.Widget("SECRET"));
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(password->isReadOnly());
  EXPECT_FALSE(password->HasTabStop());
  // The type action obeys the read-only state as well; otherwise the text would become "firstabc".
  TypeIntoEdit(p.player(), "SECRET", "SRC");
  EXPECT_EQ(password->Text(), "first");  // read-only: typing changes nothing

  QWidget* disabled = p.Widget("OFF");
  ASSERT_NE(disabled, nullptr);
  EXPECT_FALSE(disabled->isEnabled());
  EXPECT_FALSE(disabled->isVisible());
}

// colour4 carries no colour in an edit: red 3 forces upper case, red 2 lower case, and green is
// the maximum length.
TEST(Edit, CaseAndMaximumLength) {
  ControlRec upper = EditRec("UPPER");
  upper.colour4.red = 3;
  ControlRec lower = EditRec("LOWER", 40);
  lower.colour4.red = 2;
  ControlRec four = EditRec("FOUR", 70);
  four.colour4.green = 4;
  RunningPlayer p(EditApp({upper, lower, four}));
  Player& player = p.player();

  TypeIntoEdit(player, "UPPER", "SRC");
  EXPECT_EQ(EditOf(p, "UPPER")->Text(), "FIRSTABC");  // the start text is upper case too
  TextVar(p, "SRC") = "MiXed";
  // Setting replaces the "first" from creation and typing appends, so both paths must convert the
  // case to give "mixed" twice.
  SetEditText(player, "LOWER", "SRC");
  TypeIntoEdit(player, "LOWER", "SRC");
  EXPECT_EQ(EditOf(p, "LOWER")->Text(), "mixedmixed");

  // The limit holds what is typed, not what is set.
  TextVar(p, "SRC") = "";
  // Setting an empty text clears the start text, leaving room for exactly four of the six
  // characters typed next.
  SetEditText(player, "FOUR", "SRC");
  TextVar(p, "SRC") = "abcdef";
  TypeIntoEdit(player, "FOUR", "SRC");
  EXPECT_EQ(EditOf(p, "FOUR")->Text(), "abcd");
  SetEditText(player, "FOUR", "SRC");
  EXPECT_EQ(EditOf(p, "FOUR")->Text(), "abcdef");
  Activate(p);
  p.Widget("FOUR")->setFocus();
  // The field now holds six characters with a limit of four: real key presses are refused too, and
  // the surplus is not cut off.
  QTest::keyClicks(p.Widget("FOUR"), "xy");
  EXPECT_EQ(EditOf(p, "FOUR")->Text(), "abcdef");
  QTest::keyClick(p.Widget("FOUR"), Qt::Key_Backspace);
  EXPECT_EQ(EditOf(p, "FOUR")->Text(), "abcde");  // deleting still works over the limit
}

// The filter looks at key codes as well as characters, which explains the odd rows. With DIGITS,
// "1a2" loses the "a" while the symbols after it stay although the list lacks them. With LOWER,
// even "abc" is refused and only the full stop gets through. A list name that matches no variable
// filters nothing.
TEST(Edit, AllowedCharacters) {
  struct Case {
    std::string list;
    QString typed;
    std::string shown;
  };
  const Case cases[] = {
      {"DIGITS", "1a2#$%&'(-.b3", "12#$%&'(-.3"},  // those symbols share codes that always pass
      {"LETTERS", "aBcdA", "aBcA"},                // an upper-case list admits both cases
      {"LOWER", "abcABC.", "."},                   // a lower-case list admits neither
      {"NO_SUCH_VAR", "any!", "any!"},
  };
  for (const Case& c : cases) {
    ControlRec rec = EditRec("E");
    rec.content = "";
    rec.group_name = c.list;
    Application app = EditApp({rec});
    app.string_vars.push_back(MakeStringVar("LOWER", "abc"));
    // The list is part of the record, so each case needs a player of its own.
    RunningPlayer p(std::move(app));
    Activate(p);
    QWidget* w = p.Widget("E");
    w->setFocus();
    QTest::keyClicks(w, c.typed);
    EXPECT_EQ(EditOf(p, "E")->Text(), c.shown) << c.list;
  }
}

// Every case starts with "12" and the caret at the end, and finishes by typing a 9, which shows
// where the caret or selection was left. Home and Delete leave "2" with the caret before it, so
// the 9 gives "92". Ctrl+A, when let through, selects everything and the 9 replaces it; when
// filtered, the 9 is simply appended, giving "129".
TEST(Edit, KeysThatTypeNoCharacterMeetTheFilterByTheirKeyCode) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  struct Case {
    const char* name;
    std::string list;
    std::vector<Key> keys;
    std::string shown;
  };
  const Case cases[] = {
      {"caret and delete keys always pass", "DIGITS", {{Qt::Key_Home}, {Qt::Key_Delete}}, "92"},
      {"backspace always passes", "DIGITS", {{Qt::Key_Left}, {Qt::Key_Backspace}}, "92"},
      {"ctrl a is a character outside the list",
       "DIGITS",
       {{Qt::Key_A, Qt::ControlModifier}},
       "129"},
      {"ctrl a unfiltered", "", {{Qt::Key_A, Qt::ControlModifier}}, "9"},
      {"ctrl v likewise", "DIGITS", {{Qt::Key_V, Qt::ControlModifier}}, "129"},
      {"ctrl v unfiltered", "", {{Qt::Key_V, Qt::ControlModifier}}, "12x79"},
      // Insert's code always passes, so its paste is never filtered.
      {"shift insert", "DIGITS", {{Qt::Key_Insert, Qt::ShiftModifier}}, "12x79"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlRec rec = EditRec("E");
    rec.content = "NUM";
    rec.group_name = c.list;
    Application app = EditApp({rec});
    app.text_vars.push_back(MakeTextVar("NUM", 80, "12"));
    RunningPlayer p(std::move(app));
    Activate(p);
    // The "x" is not in DIGITS, so "12x79" in a filtered field proves that the paste went in
    // whole, without a check of its characters.
    QGuiApplication::clipboard()->setText("x7");
    QWidget* w = p.Widget("E");
    w->setFocus();
    for (const Key& k : c.keys) QTest::keyClick(w, k.key, k.mods);
    QTest::keyClick(w, Qt::Key_9);
    EXPECT_EQ(EditOf(p, "E")->Text(), c.shown);
  }
}

TEST(Edit, AHeldEnterRunsTheClickNameOnce) {
  ControlRec rec = EditRec("E");
  rec.click_name = "GO";
  Application app = EditApp({rec});
  app.int_vars = {MakeIntVar("ONE", 1), MakeIntVar("COUNT", 0)};
  // Each run adds ONE to COUNT, so COUNT tells how often the name has run.
  app.actions = {MakeAction("GO", 159, "ONE", "COUNT")};
  RunningPlayer p(std::move(app));
  Activate(p);
  QWidget* w = p.Widget("E");
  w->setFocus();
  // QTest::keyClick() sends a press with its release and cannot mark a press as a repeat, so the
  // events are built by hand. sendEvent() returns after the event is handled, and the count can be
  // read at once.
  auto send = [w](QEvent::Type type, Qt::Key key, bool repeat) {
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "", repeat);
    QApplication::sendEvent(w, &e);
  };
  auto count = [&p] { return FindByName(p.app().int_vars, "COUNT")->value; };
  send(QEvent::KeyPress, Qt::Key_Return, false);
  send(QEvent::KeyPress, Qt::Key_Return, true);
  send(QEvent::KeyPress, Qt::Key_Return, true);
  EXPECT_EQ(count(), 1);
  // The latch is the player's; the record keeps the file's field.
  EXPECT_TRUE(p.player().run_of(p.app().controls[0]).enter_handled);
  // A latch written into the record would show here as a changed option2.
  EXPECT_EQ(p.app().controls[0].option2, 0);
  send(QEvent::KeyRelease, Qt::Key_Return, false);
  send(QEvent::KeyPress, Qt::Key_Return, false);
  EXPECT_EQ(count(), 2);
  // Any key's release ends the press.
  send(QEvent::KeyRelease, Qt::Key_A, false);
  // This press is marked as a repeat and still runs the name: the latch decides, not the event's
  // repeat flag.
  send(QEvent::KeyPress, Qt::Key_Return, true);
  EXPECT_EQ(count(), 3);
}

// The latch that holds back a click name must not hold back option7's move to the next field: the
// first press goes from A to B and the repeat from B to C.
TEST(Edit, AHeldEnterWithOption7KeepsMoving) {
  std::vector<ControlRec> recs;
  for (const char* name : {"A", "B", "C"}) {
    // The size is read before the record is added, so the fields get y 10, 40 and 70.
    recs.push_back(EditRec(name, 10 + 30 * static_cast<int>(recs.size())));
    recs.back().option7 = 1;
  }
  RunningPlayer p(EditApp(recs));
  Activate(p);
  p.Widget("A")->setFocus();
  for (bool repeat : {false, true}) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeat);
    // The target is looked up anew for each event, as a held key follows the focus; sending both
    // to A would not test the second move.
    QApplication::sendEvent(QApplication::focusWidget(), &e);
  }
  EXPECT_TRUE(p.Widget("C")->hasFocus());
}

TEST(Edit, EnterRunsTheClickNameAtOnce) {
  ControlRec first = EditRec("E");
  first.click_name = "GO";
  Application app = EditApp({first});
  // The action copies the edit's text to GOT, so GOT changes from "nothing" to "first" when the
  // name runs.
  app.actions = {MakeAction("GO", 128, "E", "GOT")};
  RunningPlayer p(std::move(app));
  Activate(p);
  QWidget* w = p.Widget("E");
  w->setFocus();
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(TextVar(p, "GOT"), "first");  // before the key returned: not posted
  // Without option7, Enter leaves the focus where it is.
  EXPECT_TRUE(w->hasFocus());
}

TEST(Edit, EnterMovesToTheNextFieldWithOption7) {
  ControlRec a = EditRec("A");
  a.option7 = 1;
  ControlRec b = EditRec("B", 40);
  b.option7 = 1;
  ControlRec c = EditRec("C", 70);
  RunningPlayer p(EditApp({a, b, c}));
  Activate(p);
  p.Widget("A")->setFocus();
  QTest::keyClick(p.Widget("A"), Qt::Key_Return);
  EXPECT_TRUE(p.Widget("B")->hasFocus());
  // Three fields are needed to tell the directions apart: forward from B would be C, so reaching A
  // shows that Shift+Enter goes back.
  QTest::keyClick(p.Widget("B"), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(p.Widget("A")->hasFocus());
  EXPECT_EQ(EditOf(p, "A")->Text(), "first");
}

TEST(Edit, FocusColoursAndSelection) {
  ControlRec all = EditRec("ALL");
  all.option4 = 1;
  ControlRec end = EditRec("END", 40);
  RunningPlayer p(EditApp({all, end}));
  Activate(p);
  auto* a = dynamic_cast<LineEdit*>(p.Widget("ALL"));
  auto* e = dynamic_cast<LineEdit*>(p.Widget("END"));
  ASSERT_TRUE(a && e);
  // Qt's own line edit selects its whole text when the focus comes by Tab. That makes this the
  // reason to test with for a field without option4, where nothing may be selected.
  e->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(a->palette().color(QPalette::Active, QPalette::Base), kBack);
  EXPECT_EQ(a->palette().color(QPalette::Active, QPalette::Text), kText);
  EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), kFocusBack);
  EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Text), kFocusText);
  EXPECT_FALSE(e->hasSelectedText());  // without option4 the caret goes to the end
  EXPECT_EQ(e->cursorPosition(), 5);

  // For this reason Qt selects nothing by itself, so the selection checked below can come only
  // from option4.
  a->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(a->palette().color(QPalette::Active, QPalette::Base), kFocusBack);
  EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), kBack);
  EXPECT_EQ(a->selectedText(), "first");
}

TEST(Edit, ALongTextShowsItsStartUntilTheFocusComes) {
  ControlRec first = EditRec("FIRST");  // takes the focus when the window is activated
  ControlRec narrow = EditRec("NARROW", 40);
  narrow.width = 60;
  Application app = EditApp({first, narrow});
  // Changed before the player is created, so that the field is already too narrow for its text
  // when it is made.
  FindByName(app.text_vars, "START")->data = "the start of a text far longer than the field";
  RunningPlayer p(std::move(app));
  Activate(p);
  auto* edit = dynamic_cast<LineEdit*>(p.Widget("NARROW"));
  ASSERT_TRUE(edit);
  // Where the caret is drawn tells which part of the text shows.
  auto caret_x = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); };
  // A few pixels of allowance for the space between the field's edge and its first character.
  const int left = edit->contentsRect().left() + 4;
  // The first pass checks the field as created and then sets a new text; the second checks what
  // that action left. Neither the creation nor the action may scroll to the end of the text.
  for (const char* when : {"created", "set by the action"}) {
    SCOPED_TRACE(when);
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_LE(caret_x(), left);
    TextVar(p, "SRC") = "another text far longer than the field can show";
    SetEditText(p.player(), "NARROW", "SRC");
  }
  edit->setFocus(Qt::TabFocusReason);  // the focus puts the caret at the end, shown
  EXPECT_EQ(edit->cursorPosition(), edit->text().size());
  // A caret in the right half of the field, behind a text much wider than it, means that the view
  // has scrolled to the end.
  EXPECT_GT(caret_x(), edit->width() / 2);
}

// option5 passes the focus on once the text reaches the maximum length: "abc" is one short of four
// and stays, the "d" fills the field and moves on.
TEST(Edit, FullFieldPassesTheFocusOn) {
  ControlRec four = EditRec("FOUR");
  four.content = "";
  four.colour4.green = 4;
  four.option5 = 1;
  ControlRec next = EditRec("NEXT", 40);
  RunningPlayer p(EditApp({four, next}));
  Activate(p);
  QWidget* w = p.Widget("FOUR");
  w->setFocus();
  QTest::keyClicks(w, "abc");
  EXPECT_TRUE(w->hasFocus());
  QTest::keyClick(w, Qt::Key_D);
  EXPECT_TRUE(p.Widget("NEXT")->hasFocus());

  // Reaching the end of a full field by End does not.
  w->setFocus();
  // Home takes the caret away from the end first, so that End really moves it there.
  QTest::keyClick(w, Qt::Key_Home);
  QTest::keyClick(w, Qt::Key_End);
  EXPECT_TRUE(w->hasFocus());
}

// The jump comes on release, when the field is full and the caret stands at its end. Right, End
// and Down are exempt, as they are the keys that bring the caret there, and so is Shift. Left
// leaves the caret at 3 of 4, so the condition fails; Up leaves it at 4 and is not exempt, so the
// focus moves.
TEST(Edit, AFullFieldJumpsOnReleaseExceptAfterTheCaretKeysThatReachTheEnd) {
  const struct {
    Qt::Key key;
    bool jumps;
  } cases[] = {
      {Qt::Key_Right, false}, {Qt::Key_End, false}, {Qt::Key_Down, false}, {Qt::Key_Shift, false},
      {Qt::Key_Left, false},  {Qt::Key_Up, true},  // the caret stays at the end
  };
  ControlRec four = EditRec("FOUR");
  four.content = "FULL";
  four.colour4.green = 4;
  four.option5 = 1;
  ControlRec next = EditRec("NEXT", 40);
  Application app = EditApp({four, next});
  app.text_vars.push_back(MakeTextVar("FULL", 80, "abcd"));
  RunningPlayer p(std::move(app));
  Activate(p);
  QWidget* w = p.Widget("FOUR");
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    // Leaving the field and coming back resets the caret, which the case before may have moved,
    // and gives w the focus again after a jump.
    p.Widget("NEXT")->setFocus();
    w->setFocus();  // the caret goes to the end
    QTest::keyClick(w, c.key);
    EXPECT_EQ(p.Widget("NEXT")->hasFocus(), c.jumps);
  }
}

// In a multi-line edit Tab and Enter belong to the text and do not move the focus. Tab inserts
// eight spaces, and Text() gives the line break as "\r\n".
TEST(Edit, MultiLineTabAndEnter) {
  ControlRec rec = EditRec("M");
  rec.option1 = 1;
  rec.height = 100;
  rec.content = "";
  RunningPlayer p(EditApp({rec}));
  Activate(p);
  QWidget* w = p.Widget("M");
  w->setFocus();
  QTest::keyClicks(w, "ab");
  QTest::keyClick(w, Qt::Key_Tab);
  QTest::keyClick(w, Qt::Key_Return);
  QTest::keyClicks(w, "c");
  EXPECT_EQ(EditOf(p, "M")->Text(), "ab        \r\nc");
  EXPECT_TRUE(w->hasFocus());
  // Up and End put the caret at column 10 of the first line, after "ab" and the eight spaces.
  // Shift+Tab moves it back to column 2 and deletes nothing, so the X lands right behind "ab".
  QTest::keyClick(w, Qt::Key_Up);
  QTest::keyClick(w, Qt::Key_End);
  QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);  // eight places left
  QTest::keyClicks(w, "X");
  EXPECT_EQ(EditOf(p, "M")->Text(), "abX        \r\nc");
}

TEST(Edit, WrappedLinesCountAsLines) {
  ControlRec wrap = EditRec("WRAP");
  wrap.option1 = 1;
  wrap.width = 60;
  wrap.height = 100;
  // The same size and text as WRAP, so that the scroll bar alone accounts for the difference in
  // lines.
  ControlRec scroll = wrap;
  scroll.name = "SCROLL";
  scroll.y = 120;
  scroll.colour4.blue = 1;  // a horizontal scroll bar: no wrapping
  RunningPlayer p(EditApp({wrap, scroll}));
  const std::string text = "aaaa bbbb cccc dddd eeee ffff";
  TextVar(p, "SRC") = text;
  SetEditText(p.player(), "WRAP", "SRC");
  SetEditText(p.player(), "SCROLL", "SRC");
  RunningPlayer::Settle();

  const std::vector<std::string> lines = EditOf(p, "WRAP")->Lines();
  // How many lines there are depends on the font, so only a lower bound is checked.
  EXPECT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) joined += line;
  EXPECT_EQ(joined, text);  // the breaks fall between the characters, none lost
  EXPECT_EQ(EditOf(p, "SCROLL")->Lines(), std::vector<std::string>{text});

  TextVar(p, "FILE") = (p.dir() / "wrapped.txt").string();
  SaveEditFile(p.player(), "WRAP", "FILE");
  // Each displayed line is saved with one line feed of its own, so the wrapping ends up in the
  // file: the 29 characters wrapped to five lines would make 34 bytes.
  EXPECT_EQ(ReadFile(p.dir() / "wrapped.txt").size(), text.size() + lines.size());
}

// Both kinds of line end are read, the edit's text has "\r\n", and the file is written with "\n"
// after every line, the last included. A load, save and load therefore does not give the first
// text back but one with an empty line added.
TEST(Edit, LoadAndSaveEditFiles) {
  TempDir dir;
  dir.Write("in.txt", "one\ntwo\r\nthree");
  ControlRec rec = EditRec("M");
  rec.option1 = 1;
  rec.height = 100;
  Application app = EditApp({rec});
  RunningPlayer p(std::move(app), dir.path());
  Player& player = p.player();
  EditControl* e = EditOf(p, "M");
  ASSERT_NE(e, nullptr);

  // A bare file name is looked up in the folder that the player was started with.
  TextVar(p, "FILE") = "in.txt";
  LoadEditFile(player, "M", "FILE");
  EXPECT_EQ(e->Text(), "one\r\ntwo\r\nthree");
  EXPECT_EQ(e->Lines(), (std::vector<std::string>{"one", "two", "three"}));

  TextVar(p, "FILE") = "out.txt";
  SaveEditFile(player, "M", "FILE");
  EXPECT_EQ(ReadFile(dir.path() / "out.txt"), "one\ntwo\nthree\n");
  LoadEditFile(player, "M", "FILE");
  EXPECT_EQ(e->Text(), "one\r\ntwo\r\nthree\r\n");  // the last line's feed, then an empty line

  // A missing file: the edit shows its name and the error is reported.
  TextVar(p, "FILE") = "missing.txt";
  LoadEditFile(player, "M", "FILE");
  EXPECT_EQ(e->Text(), "missing.txt");
  // last() needs a list that is not empty, so this has to stop the test rather than only record a
  // failure.
  ASSERT_FALSE(p.log().isEmpty());
  EXPECT_TRUE(p.log().last().contains("error opening file")) << p.log().last().toStdString();
}

TEST(Edit, AFileOfOneLongLineIsCutToWhatAControlHolds) {
  // One unbroken megabyte: wrapped whole, it took minutes to lay out.
  TempDir dir;
  std::string line(1 << 20, 'x');
  // A repeating alphabet instead of one letter, so that the comparison below also notices
  // characters lost or moved, not just a wrong length.
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('a' + i % 26);
  dir.Write("long.txt", line);
  ControlRec rec = EditRec("M");
  rec.option1 = 1;
  rec.height = 100;
  RunningPlayer p(EditApp({rec}), dir.path());
  EditControl* e = EditOf(p, "M");
  ASSERT_NE(e, nullptr);

  TextVar(p, "FILE") = "long.txt";
  // The grab() that follows paints the edit, so the cost of laying the text out falls within the
  // test.
  LoadEditFile(p.player(), "M", "FILE");
  (void)p.Widget("M")->grab();
  // The cut keeps the start of the file and drops the rest.
  EXPECT_EQ(e->Text(), line.substr(0, limits::kMaxControlText));

  // Nor does typing make it longer.
  e->TypeChar('!');
  // The edit is exactly at the limit here, so the typed character is refused and does not push
  // another one out.
  EXPECT_EQ(e->Text().size(), limits::kMaxControlText);
}

// For kind 12 content is the name of a file, not of a text variable, and Text() returns the words
// without the RTF markup.
TEST(RichEdit, CreatedReadOnlyWithItsFile) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 Hello}");
  ControlRec rec = EditRec("R");
  rec.kind = 12;
  rec.content = "doc.rtf";
  rec.option1 = 1;
  rec.option6 = 0;
  rec.border = 2;  // a client edge in the rich edit's column
  RunningPlayer p(EditApp({rec}), dir.path());
  auto* r = dynamic_cast<RichEdit*>(p.Widget("R"));
  ASSERT_NE(r, nullptr);
  // The record does not set option3: a rich edit is read-only anyway. In the same way it is a tab
  // stop although option6 is 0.
  EXPECT_TRUE(r->isReadOnly());
  EXPECT_TRUE(r->HasTabStop());
  EXPECT_EQ(r->frameWidth(), 2);
  // The background is checked on the viewport, the child widget on which a scrolling text edit
  // paints its text.
  EXPECT_EQ(r->viewport()->palette().color(QPalette::Base), kBack);
  EXPECT_EQ(r->Text(), "Hello");
}

}  // namespace
}  // namespace korset::ui
