// SPDX-License-Identifier: MIT
// korset-tool run --script: the console plays the script language of the
// player, and the lines that need a display stop it with their line.

#include <gtest/gtest.h>

#include <sstream>

#include "e2e/player_run.h"
#include "script/script_reference.h"
#include "support/temp_dir.h"

namespace korset::tool {
namespace {

// A button that counts into n, an edit of t, a list, a menu item that opens
// a file dialog into path, and a dialog.
constexpr const char* kApp =
    "header: {title: Counter, on_open: start, width: 400, height: 300}\n"
    "int_vars: [{name: n}, {name: chosen}, {name: one, value: 1}]\n"
    "text_vars: [{name: t, capacity: 20}, {name: path, capacity: 200}]\n"
    "string_vars: [{name: sa, text: a}, {name: sb, text: b}]\n"
    "dialogs: [{name: DLG, title: Settings}]\n"
    "menu_items: [{popup: File, text: Open, item_name: mi_open, action: pick}]\n"
    "controls:\n"
    "  - {name: B, kind: push_button, click_name: add, form_name: MAIN_WINDOW, visible: 1, x: 10,"
    " y: 10, width: 80, height: 24}\n"
    "  - {name: E, kind: edit, content: t, form_name: MAIN_WINDOW, visible: 1, x: 10, y: 40,"
    " width: 80, height: 24}\n"
    "  - {name: L, kind: list_box, form_name: MAIN_WINDOW, visible: 1, x: 10, y: 70,"
    " width: 80, height: 60}\n"
    "actions:\n"
    "  - {name: start, kind: list_add, target: L, operand: sa}\n"
    "  - {name: start, kind: list_add, target: L, operand: sb}\n"
    "  - {name: add, kind: var_add, target: one, operand: n}\n"
    "  - {name: pick, kind: app_choose_open_file, target: path, operand: chosen}\n";

// Builds a small application for each test, plays scripts on it with `korset-tool run --script`,
// and checks the exit status and both output streams. Play starts a new process for each script,
// so variables begin afresh while the files in the directory stay. A failed expectation ends with
// status 1, and a line that cannot be played with status 2.
class RunScript : public ::testing::Test {
 protected:
  void SetUp() override { e2e::BuildApplication(dir_, kApp); }

  // The script's file name is fixed because the expected messages begin with test.script and a
  // line number. A second call in the same test replaces the script.
  e2e::Played Play(const std::string& script) {
    dir_.Write("test.script", script);
    return e2e::RunCaught(std::string(KORSET_TOOL_PATH) + " run " +
                              (dir_.path() / "app.dat").string() + " --script " +
                              (dir_.path() / "test.script").string(),
                          dir_.path());
  }

  korset::testing::TempDir dir_{"run-script"};
};

TEST_F(RunScript, PlaysClicksTypingListsMenusAndAnswers) {
  // The click adds 1 to n and the double-click 2, which makes 3. The file answer has to be given
  // before the menu line, since that line opens the dialog that uses it up.
  const e2e::Played r = Play(
      "click B\n"
      "double-click B\n"
      "expect var n 3\n"
      "type E \"hi there\"\n"
      "print text E\n"
      "select L 1\n"
      "print items L\n"
      "print state B\n"
      "print title\n"
      "print menu mi_open\n"
      "answer file \"my file.txt\"\n"
      "menu mi_open\n"
      "expect var path \"my file.txt\"\n"
      "expect var chosen 1\n"
      "expect closed DLG\n"
      "expect text E ~^hi\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Expectations that hold print nothing, so only the print lines and the file dialog appear here.
  EXPECT_EQ(r.out,
            "text E = hi there\n"
            "items L = [\"a\", \"b\"] selected 1\n"
            "state B = visible enabled\n"
            "title = Counter\n"
            "menu mi_open = \"Open\" unchecked enabled\n"
            "open file dialog \"Open Text File\" -> \"my file.txt\"\n");
}

TEST_F(RunScript, FailuresAndErrorsNameTheirLine) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"expect var n 5\nexpect var n 0\n", 1, "test.script:1: expected var n \"5\", got \"0\""},
      {"\nprint var nope\n", 2, "test.script:2: no variable named nope"},
      {"click NOPE\n", 2, "test.script:1: no control named NOPE"},
      {"screenshot a.png\n", 2,
       "test.script:1: screenshot needs a display: the player plays it (korset --headless "
       "--script), korset-tool run does not"},
      {"print pixel 1 1\n", 2, "test.script:1: print pixel needs a display"},
      {"key B Space\n", 2,
       "test.script:1: korset-tool run plays Escape and the menu accelerators; key Space in a "
       "control is the player's"},
      {"key B PageDown\n", 2, "test.script:1: unknown key 'PageDown'"},  // the engine's names
      {"frobnicate\n", 2, "test.script:1: unknown command frobnicate"},
      {"expect var n ~(\n", 2, "test.script:1: the pattern ~( does not compile"},
      {"type E \"open\n", 2, "test.script:1: unterminated quote"},
      {"close\nclick B\n", 0,
       "test.script:1: the application closed; the lines after this one did not run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const e2e::Played r = Play(c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// The console's clock runs only in waits, tick by tick: a blinking label
// blinks every 500 ms of waiting, and a clock label shows the time.
TEST_F(RunScript, WaitsTickTheTimersOnTheConsolesOwnClock) {
  // Replaces the application that SetUp built, since Play runs the same app.dat.
  e2e::BuildApplication(
      dir_,
      "string_vars: [{name: v, text: hi}]\n"
      "text_vars: [{name: now, capacity: 16, is_time: 1}]\n"
      "controls:\n"
      "  - {name: L, kind: label, content: v, colour3: {blue: 1}, form_name: MAIN_WINDOW,"
      " visible: 1, x: 10, y: 10, width: 80, height: 20}\n"
      "  - {name: C, kind: label, content: now, form_name: MAIN_WINDOW, visible: 1, x: 10,"
      " y: 40, width: 120, height: 20}\n");
  // The label is hidden after 500 ms, still hidden at 999 and back at 1000. Splitting the second
  // wait into 499 and 1 pins the change to the exact tick. The time itself cannot be predicted, so
  // only its form is matched.
  const e2e::Played r = Play(
      "print text L\n"
      "wait 500\n"
      "print text L\n"
      "wait 499\n"
      "print text L\n"
      "wait 1\n"
      "print text L\n"
      "expect text C ~^\\d\\d:\\d\\d:\\d\\d [AP]M$\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "text L = hi\ntext L = \ntext L = \ntext L = hi\n");
}

TEST_F(RunScript, AScriptThatCannotBeReadStopsTheRun) {
  // Calls the tool directly, because Play would first create the script it names.
  const e2e::Played r =
      e2e::RunCaught(std::string(KORSET_TOOL_PATH) + " run " + (dir_.path() / "app.dat").string() +
                         " --script /no/such.script",
                     dir_.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("korset-tool run: cannot read the script /no/such.script"),
            std::string::npos)
      << r.err;
}

// What the table gives every host the console takes; what it gives the
// player the console refuses by name.
TEST_F(RunScript, TakesEveryWordOfTheTableItPlays) {
  for (const ScriptCommandEntry& e : ScriptCommandTable()) {
    std::istringstream words{std::string(e.words)};
    for (std::string w; words >> w;) {
      // An entry can hold several words, and these two are part of the notation, so neither is
      // tried alone.
      if (w == "~" || w == "expect") continue;  // not a word of its own
      // A command such as click becomes "click B 1", and a word of another kind, such as var,
      // becomes "expect var B 1".
      const std::string line = e.kind == ScriptWord::Command ? w + " B 1" : "expect " + w + " B 1";
      SCOPED_TRACE(line);
      const e2e::Played r = Play(line + "\n");
      // Many of these lines fail for their arguments, so the status is not checked, only that the
      // word itself is known.
      EXPECT_EQ(r.err.find("unknown"), std::string::npos) << r.err;
      // The comparison works both ways: a word of the player must be refused for want of a
      // display, and a word the console plays must not be.
      EXPECT_EQ(r.err.find("needs a display") != std::string::npos,
                e.played_by == ScriptPlayedBy::Player)
          << r.err;
    }
  }
}

}  // namespace
}  // namespace korset::tool
