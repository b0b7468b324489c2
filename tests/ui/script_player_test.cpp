// SPDX-License-Identifier: MIT
#include "shell/script_player.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "actions/action_kinds.h"
#include "script/script_reference.h"
#include "shell/menu_bar.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeIntVar;
using korset::testing::MakeMenuItem;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::MakeWindow;
using testing::RunningPlayer;

// Plays short scripts through ScriptPlayer against a live main window built from in-memory
// records, and judges them by exit status, captured output and the state left behind. One sample
// application supplies forms that the tests put on dialogs and widgets of their own; the other
// supplies a main form with a button, a label, a marquee and a menu. RunScript writes the script
// to the fixture's directory, starts the player and waits in an event loop for the status
// callback. Status 0 means the script passed, 1 that an expectation did not hold, and 2 that a
// line could not be carried out.
ControlRec EditOn(std::string name, std::string form, std::string var) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = std::move(form);
  c.kind = 2;
  c.content = std::move(var);
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 150;
  c.height = 24;
  c.option6 = 1;  // a tab stop
  return c;
}

// A dialog DLG and a window W, both with an edit ED; a closed dialog
// OTHER has an edit of the same name first in the file. The menu item
// OPEN runs nothing: the tests hang their holders on it.
Application FormsApp() {
  Application app;
  app.header.title = "Main";
  app.header.width = 400;
  app.header.height = 300;
  app.dialogs = {MakeDialog("OTHER"), MakeDialog("DLG")};
  app.windows = {MakeWindow("W")};
  // Every edit has a text variable of its own, so text typed into the wrong ED would not show up
  // in the right one.
  app.text_vars = {MakeTextVar("T_OTHER", 40), MakeTextVar("T_DLG", 40), MakeTextVar("T_W", 40)};
  app.controls = {EditOn("ED", "OTHER", "T_OTHER"), EditOn("ED", "DLG", "T_DLG"),
                  EditOn("W_ED", "W", "T_W")};
  app.menu_items = {MakeMenuItem("OPEN", "")};
  return app;
}

// A form on a holder, as a dialog or window holds it.
Form* HoldForm(RunningPlayer& p, const char* name, QWidget* holder) {
  auto* form = new Form(p.shell(), name, holder);
  form->set_holder(holder);
  // The size is taken once, here, so callers give the holder its size before they call HoldForm.
  form->resize(holder->size());
  form->CreateFormControls();
  return form;
}

struct Outcome {
  // Below zero means that the callback has not come yet; RunScript tests for that, and a run cut
  // short by its guard keeps the -1 and so fails any status check.
  int status = -1;
  std::string err;
  std::string out;
};

// Runs `script` to its end; a modal loop it never leaves is closed after
// a while, so that a broken runner fails the test instead of hanging it.
Outcome RunScript(RunningPlayer& p, const std::string& script) {
  const std::filesystem::path path = p.dir() / "test.script";
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the player is given its path.
  std::ofstream(path) << script;
  ScriptPlayer runner(p.shell(), p.window(), path, &p.host());
  Outcome out;
  QEventLoop loop;
  QTimer guard;
  // Timers are served by whichever event loop is running, so this also fires inside the exec() of
  // a dialog that blocks the script. The timer repeats: with nested modal dialogs one is closed at
  // each tick.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    // A quit before loop.exec() has begun has no effect; a later tick then ends the loop.
    loop.quit();
  });
  guard.start(10000);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  runner.Start([&](int status) {
    out.status = status;
    loop.quit();
  });
  // The script may already have finished inside Start, and its quit() then had no running loop to
  // stop. Entering exec() regardless would wait for the ten second guard.
  if (out.status < 0) loop.exec();
  // Both captures have to be ended before the next RunScript, as gtest allows one capturer per
  // stream at a time.
  out.out = ::testing::internal::GetCapturedStdout();
  out.err = ::testing::internal::GetCapturedStderr();
  return out;
}

// What the command table says only the player plays, the player adds to
// the engine's runner: every such word is a command or subject of its own.
TEST(ScriptPlayer, AddsEveryWordTheTableGivesThePlayer) {
  RunningPlayer p(FormsApp());
  // This player is only asked which words it knows and is never started, so no script file is
  // written for it.
  ScriptPlayer player(p.shell(), p.window(), p.dir() / "none.script", &p.host());
  for (const ScriptCommandEntry& e : ScriptCommandTable()) {
    if (e.played_by != ScriptPlayedBy::Player) continue;
    // An entry may list several words separated by blanks; splitting them makes each one a lookup
    // of its own.
    std::istringstream words{std::string(e.words)};
    for (std::string w; words >> w;) {
      // key is the engine's command; the player alone has a keyboard for it.
      if (w == "key") continue;
      EXPECT_TRUE(e.kind == ScriptWord::Command ? player.HasCommand(w) : player.HasSubject(w)) << w;
    }
  }
}

// The menu line triggers a handler that does not return until its dialog closes, so the remaining
// lines can only run from the dialog's own event loop. Escape rejects the dialog, exec() returns,
// and exec_returned proves that the handler was really left.
TEST(ScriptPlayer, LinesAfterAModalDialogRunInsideItsLoop) {
  RunningPlayer p(FormsApp());
  bool exec_returned = false;
  QAction* open = p.window().menus()->ActionNamed("OPEN");
  // Stops the test here if the item is missing, since connecting to a null action would leave the
  // script without a dialog.
  ASSERT_NE(open, nullptr);
  QObject::connect(open, &QAction::triggered, [&] {
    QDialog dialog(&p.window());
    dialog.setWindowTitle("Settings");
    dialog.resize(300, 200);
    HoldForm(p, "DLG", &dialog);
    dialog.exec();
    exec_returned = true;
  });
  Outcome r = RunScript(p,
                        "menu OPEN\n"
                        "expect open DLG\n"
                        "expect title DLG Settings\n"
                        "expect title Main\n"
                        "type ED typed\n"  // the open dialog's ED, not OTHER's
                        "expect text ED typed\n"
                        "key Escape\n"  // to the dialog, where the focus is
                        "expect closed DLG\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(exec_returned);
}

TEST(ScriptPlayer, ADialogOpenedWhileTheLineSettlesAlsoTakesTheNextLines) {
  RunningPlayer p(FormsApp());
  QPointer<QDialog> shown;
  QObject::connect(p.window().menus()->ActionNamed("OPEN"), &QAction::triggered, [&] {
    // As a posted name would: after the line, while it settles.
    QTimer::singleShot(0, [&] {
      QDialog dialog(&p.window());
      dialog.resize(200, 100);
      HoldForm(p, "DLG", &dialog);
      // The dialog lives on the lambda's stack, so this pointer becomes null only once exec() has
      // returned and the lambda has ended. It also starts out null; the script's "expect open DLG"
      // is what shows that the dialog was there at all.
      shown = &dialog;
      dialog.exec();
    });
  });
  Outcome r = RunScript(p, "menu OPEN\nexpect open DLG\nclose DLG\nexpect closed DLG\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(shown.isNull());  // the close box ended exec
}

TEST(ScriptPlayer, TitleGeometryPictureAndCloseOfNonModalHolders) {
  RunningPlayer p(FormsApp());
  QWidget dialog;  // top level, as a modeless dialog
  dialog.setWindowTitle("Tools");
  dialog.move(40, 50);
  dialog.resize(220, 120);
  HoldForm(p, "DLG", &dialog);
  dialog.show();
  QWidget window(p.window().main_child());  // a window inside the main form
  window.setWindowTitle("Panel");
  // A child widget's position is relative to its parent, here the main form, and it has no window
  // frame, so the script can expect these very numbers.
  window.setGeometry(20, 30, 160, 90);
  HoldForm(p, "W", &window);
  window.show();
  // Lets the shown windows settle before the frame is measured below; a frame read too early may
  // not yet include the window manager's borders.
  RunningPlayer::Settle();

  // For a top-level dialog the script reports the outer frame. Its borders depend on the platform,
  // so the expected values are measured here rather than written down.
  const QRect outer = dialog.frameGeometry();
  const std::string shot = (p.dir() / "dlg.png").string();
  // Gives the form the script expects: a frame at 40, 50 of 220 by 120 becomes "40 50 220 120".
  auto geometry = [](QRect r) {
    return QString("%1 %2 %3 %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
  };
  Outcome r = RunScript(p,
                        "expect open W\n"
                        "expect title W Panel\n"
                        "expect title DLG Tools\n"
                        "expect geometry W 20 30 160 90\n"
                        "expect geometry DLG " +
                            geometry(outer) +
                            "\n"
                            "type W_ED abc\n"
                            "expect text W_ED abc\n"
                            "screenshot " +
                            shot +
                            " DLG\n"
                            "close DLG\n");
  EXPECT_EQ(r.status, 0) << r.err;
  QImage picture(QString::fromStdString(shot));
  // The picture has the dialog's inner size as set by resize(), without the frame that the
  // geometry check includes.
  EXPECT_EQ(picture.size(), QSize(220, 120));  // the dialog alone, not the main window
  // The dialog is a local object, so closing it only hides it and it can still be asked here.
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ScriptPlayer, FormExpectationsThatFailAndNamesThatAreNotOpen) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"expect open DLG\n", 1, ":1: expected open DLG, got closed"},
      {"expect closed MAIN_WINDOW\n", 0, ""},  // the main window is no dialog
      {"close DLG\n", 2, ":1: no dialog or window named DLG is open"},
      {"print title W\n", 2, ":1: no dialog or window named W is open"},
      {"expect title DLG Settings\n", 2, ":1: no dialog or window named DLG is open"},
      {"print geometry MAIN_WINDOW\n", 2, ":1: no dialog or window named MAIN_WINDOW is open"},
      {"\nscreenshot x.png NOPE\n", 2, ":2: no dialog or window named NOPE is open"},
      {"type ED x\n", 2, ":1: control ED has no window (its form is not open)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each row gets a new application, so nothing a script opened or changed reaches the next one.
    RunningPlayer p(FormsApp());
    Outcome r = RunScript(p, c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    // Only a part of the message is looked for. An empty message is found in any string, so rows
    // that pass are judged by their status alone.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A green form with a push button ADD (caption "Add", hint and tooltip)
// that adds one to COUNT, a marquee M, a status label showing the hint
// text, and three menu items: OPEN with a hint, SAVE grayed, VIEW checked.
Application AuthorApp() {
  Application app;
  app.header.title = "Author";
  app.header.width = 400;
  app.header.height = 300;
  // 128 is 80 in hex; with no red or blue set, the bare form shows as #008000, the colour the
  // pixel tests expect at 200 200.
  app.header.green = 128;
  // ONE is the amount that the HIT action adds, so COUNT tells how many clicks arrived.
  app.int_vars = {MakeIntVar("ONE", 1), MakeIntVar("COUNT", 0)};
  app.string_vars = {MakeStringVar("CAPTION", "Add"), MakeStringVar("TIP", "Adds one"),
                     MakeStringVar("ADD_HINT", "Counts"),
                     MakeStringVar("OPEN_HINT", "Opens a file"),
                     MakeStringVar("TICKER", "News of the day")};
  TextVarRec hint = MakeTextVar("HINT", 80);
  // Marks the variable that receives hint texts; STATUS displays it, which lets a script read
  // hints with "expect text STATUS".
  hint.is_hint = 1;
  app.text_vars = {hint};
  ControlRec add;
  add.name = "ADD";
  add.form_name = "MAIN_WINDOW";
  add.kind = 3;
  add.content = "CAPTION";
  add.visible = 1;
  add.x = 10;
  add.y = 10;
  // The button covers x 10 to 109 and y 10 to 39. The tests rely on it: 50 20 lies on it, 107 15
  // near its right edge, and 200 200 is clear of all three controls.
  add.width = 100;
  add.height = 30;
  add.click_name = "HIT";
  add.hint_name = "ADD_HINT";
  add.tooltip_name = "TIP";
  ControlRec status;
  status.name = "STATUS";
  status.form_name = "MAIN_WINDOW";
  status.kind = 1;
  status.content = "HINT";
  status.visible = 1;
  status.x = 10;
  status.y = 250;
  status.width = 300;
  status.height = 20;
  ControlRec marquee;
  marquee.name = "M";
  marquee.form_name = "MAIN_WINDOW";
  marquee.kind = 13;
  marquee.content = "TICKER";
  marquee.visible = 1;
  marquee.x = 10;
  marquee.y = 100;
  marquee.width = 300;
  marquee.height = 24;
  marquee.align = 5;
  app.controls = {add, status, marquee};
  MenuItemRec open = MakeMenuItem("OPEN", "", "&Open");
  open.shortcut = "Ctrl+O";
  open.hint = "OPEN_HINT";
  // The quotes in the text are there to show how a printed menu line escapes them.
  MenuItemRec save = MakeMenuItem("SAVE", "CHECK_SAVE", "Save \"all\"");
  save.grayed = 1;
  MenuItemRec view = MakeMenuItem("VIEW", "CHECK_SAVE", "View");
  view.checked = 1;
  app.menu_items = {open, save, view};
  app.actions = {MakeAction("HIT", ActionKindByName("var_add").value(), "ONE", "COUNT"),
                 MakeAction("CHECK_SAVE", ActionKindByName("menu_check").value(), "", "", "SAVE")};
  return app;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line ends, and a final newline adds no empty entry: "a\nb\n" gives two
  // lines, so the size is the number of print commands that wrote one line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares one pixel at rest, pushed and after the pointer has left, while COUNT shows which
// release was a click. The first release happens off the button and leaves 0; the second, on the
// button, makes it 1.
TEST(ScriptPlayer, PressAndReleaseHoldTheButtonAndAMoveOffLetsTheFaceGo) {
  RunningPlayer p(AuthorApp());
  // 107 15 is on the button's right edge, which a pushed face draws over.
  Outcome r = RunScript(p,
                        "print pixel 107 15\n"
                        "press ADD\n"
                        "print pixel 107 15\n"
                        "expect var COUNT 0\n"  // a press alone is no click
                        "move 200 200\n"        // dragged off: the face comes up
                        "print pixel 107 15\n"
                        "release\n"  // off the button: no click either
                        "expect var COUNT 0\n"
                        "press ADD\n"
                        "release ADD\n"
                        "expect var COUNT 1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> pixels = Lines(r.out);
  // Must hold before the entries are indexed below.
  ASSERT_EQ(pixels.size(), 3u) << r.out;
  // The form of the line is checked once, so that the comparisons after it are known to be between
  // colours and not between other output.
  EXPECT_TRUE(QRegularExpression("^pixel 107 15 = #[0-9a-f]{6}$")
                  .match(QString::fromStdString(pixels[0]))
                  .hasMatch())
      << pixels[0];
  EXPECT_NE(pixels[1], pixels[0]);
  EXPECT_EQ(pixels[2], pixels[0]);
}

// The keyboard counterpart of the mouse test: Space going down pushes the face without counting,
// and Space coming up does the click. key-up names no control, so it depends on the focus that
// key-down left on ADD.
TEST(ScriptPlayer, KeyDownAndKeyUpHoldTheKey) {
  RunningPlayer p(AuthorApp());
  Outcome r = RunScript(p,
                        "print pixel 107 15\n"
                        "key-down ADD Space\n"
                        "print pixel 107 15\n"
                        "expect var COUNT 0\n"
                        "key-up Space\n"  // where the focus went: the button
                        "print pixel 107 15\n"
                        "expect var COUNT 1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> pixels = Lines(r.out);
  ASSERT_EQ(pixels.size(), 3u) << r.out;
  EXPECT_NE(pixels[1], pixels[0]);
  EXPECT_EQ(pixels[2], pixels[0]);
}

// The script ends with the button still down, and the pause is then read from the control's run
// state, as no printed value is used for it. The second half uses a new application, so its result
// cannot come from the first press.
TEST(ScriptPlayer, AMarqueeHeldStaysWhereItIs) {
  RunningPlayer held(AuthorApp());
  Outcome r = RunScript(held, "press M\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(held.player().run_of(*FindByName(held.app().controls, "M")).marquee_paused);
  RunningPlayer let_go(AuthorApp());
  r = RunScript(let_go, "press M\nrelease M\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(let_go.player().run_of(*FindByName(let_go.app().controls, "M")).marquee_paused);
}

// Follows a hint from its source to the label: the pointer or the menu highlight sets the HINT
// variable, and STATUS shows it. Empty values are written as a quoted pair, since an expectation
// needs a value.
TEST(ScriptPlayer, MovingThePointerOnTheFormShowsAndHidesHints) {
  RunningPlayer p(AuthorApp());
  Outcome r = RunScript(p,
                        "expect text STATUS \"\"\n"
                        "move 50 20\n"  // on ADD
                        "expect text STATUS Counts\n"
                        "move 200 200\n"
                        "expect text STATUS \"\"\n"
                        "hover-menu OPEN\n"
                        "expect text STATUS \"Opens a file\"\n"
                        "hover-menu SAVE\n"  // no hint of its own: the hint empties
                        "expect text STATUS \"\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Menu texts are printed in quotes with tabs and quotes escaped, and the shortcut follows the text
// after a tab. Tooltips and pixels are printed bare, so a control without a tooltip leaves nothing
// after the equals sign.
TEST(ScriptPlayer, MenuItemsTooltipsAndPixelsPrintAsTheyShow) {
  RunningPlayer p(AuthorApp());
  Outcome r = RunScript(p,
                        "print menu OPEN\n"
                        "print menu SAVE\n"
                        "print menu VIEW\n"
                        "print tooltip ADD\n"
                        "print tooltip STATUS\n"
                        "print pixel 200 200\n"
                        "expect menu OPEN \"&Open\\tCtrl+O\" unchecked enabled\n"
                        "expect menu SAVE \"Save \\\"all\\\"\" unchecked grayed\n"
                        "menu VIEW\n"  // checks SAVE, which also enables it
                        "expect menu SAVE \"Save \\\"all\\\"\" checked enabled\n"
                        "expect menu VIEW ~ checked\n"
                        "expect tooltip ADD \"Adds one\"\n"
                        "expect pixel 200 200 \"#008000\"\n"
                        "expect pixel 200 200 \"#008000\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "menu OPEN = \"&Open\\tCtrl+O\" unchecked enabled\n"
            "menu SAVE = \"Save \\\"all\\\"\" unchecked grayed\n"
            "menu VIEW = \"View\" checked enabled\n"
            "tooltip ADD = Adds one\n"
            "tooltip STATUS = \n"
            "pixel 200 200 = #008000\n");
}

// A leading ~ makes the expected value a regular expression that may match anywhere in the actual
// one: ~or$ finds the end of "Author", while ~^or fails because the title begins with "Au". A
// mismatch gives status 1, but a pattern that does not compile gives 2, as the line itself cannot
// be carried out.
TEST(ScriptPlayer, ExpectationsTakePatterns) {
  struct Case {
    const char* line;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"expect title ~^Aut", 0, ""},
      {"expect title ~or$", 0, ""},
      {"expect title ~^or", 1, ":1: expected title \"~^or\", got \"Author\""},
      {"expect var TICKER ~of the", 0, ""},  // the words after the subject make one pattern
      {"expect var COUNT ~^\\d$", 0, ""},
      {"expect text ADD ~dd", 0, ""},
      {"expect state ADD ~^visible enabled", 0, ""},
      {"expect items ADD ~selected -1$", 0, ""},
      {"expect focus ~^ADD$", 0, ""},  // the first tab stop
      {"expect pixel 1 1 ~^#00", 0, ""},
      {"expect var COUNT ~(", 2, ":1: the pattern ~( does not compile: "},
      {"expect var TICKER ~", 0, ""},  // the empty pattern matches anything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RunningPlayer p(AuthorApp());
    Outcome r = RunScript(p, std::string(c.line) + "\n");
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// The rows cover unknown names, missing or malformed arguments, a button pressed or released out
// of turn, and points off the form. The form is 400 wide, so x runs from 0 to 399 and 400 is the
// first value refused. Names are case-sensitive: COUNT is found, count is not.
TEST(ScriptPlayer, LinesThatCannotBeDoneStopTheRunWithTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"print var NOPE\n", ":1: no variable named NOPE"},
      {"expect var COUNT 0\nexpect var count 0\n", ":2: no variable named count"},
      {"screenshot shot.jpg\n", ":1: screenshot takes a FILE.png, not shot.jpg"},
      {"screenshot shot\n", ":1: screenshot takes a FILE.png, not shot"},
      {"release\n", ":1: the mouse button is not held; press it first"},
      {"release ADD\n", ":1: the mouse button is not held; press it first"},
      {"press ADD\npress ADD\n", ":2: the mouse button is already held; release it first"},
      {"press\n", ":1: press needs the name of a control"},
      {"press NOPE\n", ":1: no control named NOPE"},
      {"key-down NOPE Space\n", ":1: no control named NOPE"},
      {"key-up PageDown\n", ":1: unknown key 'PageDown'"},
      {"move 10\n", ":1: move takes X Y, a point of the main form"},
      {"move ten 10\n", ":1: move takes X Y, a point of the main form"},
      {"move 400 10\n", ":1: 400 10 lies outside the main form"},
      {"move -1 10\n", ":1: -1 10 lies outside the main form"},
      {"print pixel 10\n", ":1: print pixel takes X Y, a point of the main form"},
      {"print pixel 10 1000\n", ":1: 10 1000 lies outside the main form ("},
      {"expect pixel 1 1 #000000\n",
       ":1: expect pixel needs the expected value (\"#rrggbb\"; quoted, as # starts a comment)"},
      {"hover-menu NOPE\n", ":1: no menu item named NOPE"},
      {"print menu NOPE\n", ":1: no menu item named NOPE"},
      {"expect menu\n", ":1: expect menu needs the name of a menu item"},
      {"print tooltip NOPE\n", ":1: no control named NOPE"},
      {"expect tooltip ADD\n", ":1: expect tooltip needs the expected value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    RunningPlayer p(AuthorApp());
    Outcome r = RunScript(p, c.script);
    // Always 2 here and never 1: these lines fail before there is anything to compare.
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // Nothing was written for the refused names.
  EXPECT_FALSE(std::filesystem::exists("shot.jpg"));
}

}  // namespace
}  // namespace korset::ui
