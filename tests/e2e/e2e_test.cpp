// SPDX-License-Identifier: MIT
// End to end: applications written in YAML, built with korset-tool, played
// by korset --headless --script, checked by what a user would see.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using e2e::Played;
using e2e::ReadFile;

class EndToEnd : public ::testing::Test {
 protected:
  void Build(const std::string& yaml) { e2e::BuildApplication(dir_, yaml); }

  /// Plays `script` with `launcher` (a command run in front of the player:
  /// one that gives it a display, or limits it) and `flags`; headless
  /// unless a launcher is given and `headless` is not asked for.
  Played Play(const std::string& script, const std::filesystem::path& app_dir = {},
              const std::string& launcher = {}, const std::string& flags = {},
              std::optional<bool> headless = std::nullopt) {
    dir_.Write("test.script", script);
    std::filesystem::path dir = app_dir.empty() ? dir_.path() : app_dir;
    std::string cmd = (launcher.empty() ? "" : launcher + " ") + std::string(KORSET_PATH) +
                      (headless.value_or(launcher.empty()) ? " --headless" : "") + flags +
                      " --script " + (dir_.path() / "test.script").string() + " " + dir.string();
    return e2e::RunCaught(cmd, dir_.path());
  }

  std::string Path(const std::string& name) { return (dir_.path() / name).string(); }

  korset::testing::TempDir dir_{"e2e"};
};

TEST_F(EndToEnd, ScriptPrintsExpectsAndScreenshots) {
  Build(R"(
header: {title: Shop, width: 300, height: 200, red: 10, green: 120, blue: 200, on_open: start}
int_vars: [{name: n, width: 3, zero_pad: 1}, {name: one, value: 1}]
actions:
  - {name: start, kind: var_add, target: one, operand: n}
)");
  Played r =
      Play("print title\nprint var n\nexpect var n 001\nscreenshot " + Path("shot.png") + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "title = Shop\nvar n = 001\n");
  QImage shot(QString::fromStdString(Path("shot.png")));
  ASSERT_FALSE(shot.isNull());
  // The main form fills the window with its colour.
  EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(10, 120, 200));

  // A failed expectation: status 1 and a line naming the script line.
  r = Play("expect var n 002\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(":1: expected var n \"002\", got \"001\""), std::string::npos) << r.err;
  // A line the script language does not know: status 2.
  r = Play("frobnicate\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":1: unknown command frobnicate"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, KeysAreNamedAcceleratorsRunMenuItemsAndThePointerShowsHints) {
  Build(R"(
header: {title: Keys, width: 300, height: 200}
menu_items:
  - {popup: File, text: Add, item_name: add_item, action: add, key: 0x45, ctrl: 1, shortcut: "Ctrl+E"}
  - {popup: File, text: Add more, item_name: more_item, action: add, key: 0x71, alt: 1, shift: 1, shortcut: "Alt+Shift+F2"}
int_vars: [{name: n}, {name: one, value: 1}]
text_vars:
  - {name: hint_text, capacity: 80, is_hint: 1}
  - {name: tip, capacity: 80, text: "Adds one"}
controls:
  - {name: status, form_name: MAIN_WINDOW, kind: label, content: hint_text, visible: 1, x: 0, y: 150, width: 300, height: 20}
  - {name: add_btn, form_name: MAIN_WINDOW, kind: push_button, visible: 1, x: 10, y: 10, width: 100, height: 30, hint_name: tip}
actions:
  - {name: add, kind: var_add, target: one, operand: n}
)");
  // Accelerators reach their menu items from wherever the focus is; names
  // take their modifiers in any order and case.
  Played r = Play(
      "key Ctrl+E\nexpect var n 1\nkey ctrl+e\nexpect var n 2\nkey Shift+Alt+F2\n"
      "expect var n 3\nkey add_btn PgDown\nexpect var n 3\n"
      "expect text status \"\"\nhover add_btn\nexpect text status \"Adds one\"\n");
  EXPECT_EQ(r.status, 0) << r.err;

  // A name outside the table is a script error, not a key of some kind.
  r = Play("key Ctrl+E\nkey PageDown\nkey Ctrl+E\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("test.script:2: unknown key 'PageDown'"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, AuthorsHoldButtonsRestOnMenusAndReadWhatAUserSees) {
  Build(R"(
header: {title: Author, width: 300, height: 200, red: 10, green: 120, blue: 200}
menu_items:
  - {popup: File, text: "&Add", item_name: add_item, action: add, key: 0x45, ctrl: 1, shortcut: "Ctrl+E", hint: add_hint}
  - {popup: File, text: Never, item_name: never_item, grayed: 1}
int_vars: [{name: n}, {name: one, value: 1}]
string_vars: [{name: tip, text: "Adds one"}, {name: add_hint, text: "Adds one to n"}]
text_vars: [{name: hint_text, capacity: 80, is_hint: 1}]
controls:
  - {name: status, form_name: MAIN_WINDOW, kind: label, content: hint_text, visible: 1, x: 0, y: 150, width: 300, height: 20}
  - {name: add_btn, form_name: MAIN_WINDOW, kind: push_button, visible: 1, x: 10, y: 10, width: 100, height: 30, click_name: add, tooltip_name: tip}
actions:
  - {name: add, kind: var_add, target: one, operand: n}
)");
  Played r = Play(
      "print menu add_item\nexpect menu never_item ~grayed$\nprint tooltip add_btn\n"
      "hover-menu add_item\nexpect text status ~^Adds one\n"
      "press add_btn\nexpect var n 0\nrelease add_btn\nexpect var n 1\n"
      "key-down add_btn Space\nexpect var n 1\nkey-up add_btn Space\nexpect var n 2\n"
      "move 250 100\nprint pixel 250 100\nexpect pixel 250 100 \"#0A78C8\"\n"
      "expect title ~^Auth\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "menu add_item = \"&Add\\tCtrl+E\" unchecked enabled\n"
            "tooltip add_btn = Adds one\n"
            "pixel 250 100 = #0a78c8\n");

  // A pattern that does not hold fails like any expectation; one that
  // cannot be read, or a variable the application does not have, stops the run.
  r = Play("expect var n ~^[1-9]\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(":1: expected var n \"~^[1-9]\", got \"0\""), std::string::npos) << r.err;
  r = Play("expect var n ~[\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":1: the pattern ~[ does not compile"), std::string::npos) << r.err;
  r = Play("print var nobody\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("test.script:1: no variable named nobody"), std::string::npos) << r.err;
  r = Play("screenshot " + Path("shot.bmp") + "\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":1: screenshot takes a FILE.png"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(Path("shot.bmp")));
}

TEST_F(EndToEnd, OnADisplayWithoutAWindowManagerClicksAndKeysStillArrive) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  Build(R"(
header: {title: Display, width: 300, height: 200}
menu_items:
  - {popup: File, text: Add, item_name: add_item, action: add, key: 0x45, ctrl: 1, shortcut: "Ctrl+E"}
int_vars: [{name: n}, {name: one, value: 1}]
controls:
  - {name: add_btn, form_name: MAIN_WINDOW, kind: push_button, visible: 1, x: 10, y: 10, width: 100, height: 30, click_name: add}
actions:
  - {name: add, kind: var_add, target: one, operand: n}
)");
  // Nothing makes the window active there but the input itself.
  Played r = Play("key Ctrl+E\nclick add_btn\nexpect var n 2\n", {}, "xvfb-run -a");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(EndToEnd, AScriptsDoubleClickIsTwoClicksThatLetTheButtonGo) {
  Build(R"(
header: {title: Twice, width: 300, height: 200}
int_vars: [{name: n}, {name: one, value: 1}]
controls:
  - {name: add_btn, form_name: MAIN_WINDOW, kind: push_button, visible: 1, x: 10, y: 10, width: 100, height: 30, click_name: add}
actions:
  - {name: add, kind: var_add, target: one, operand: n}
)");
  // Both presses end in a release: two clicks, and nothing is left held
  // for the click after them.
  Played r = Play("double-click add_btn\nexpect var n 2\nclick add_btn\nexpect var n 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(EndToEnd, ARichEditShowsItsFileAndALoadedOneInFullText) {
  Build(R"(
header: {title: Read, width: 400, height: 300}
controls:
  - {name: doc, form_name: MAIN_WINDOW, kind: rich_edit, content: first.rtf, visible: 1, x: 10, y: 50, width: 300, height: 200}
  - {name: load_btn, form_name: MAIN_WINDOW, kind: push_button, visible: 1, x: 10, y: 10, width: 100, height: 30, click_name: load}
actions:
  - {name: load, kind: rich_edit_load_file, target: doc, text: second.rtf}
)");
  dir_.Write(
      "first.rtf",
      "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\\par \\'ec\\'e8\\'f0}");
  dir_.Write("second.rtf", "{\\rtf1 na\\u239?ve\\par caf\\'e9}");
  // The application's code page has no Cyrillic: the script still gets it.
  Played r = Play("print text doc\nclick load_btn\nprint text doc\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "text doc = \u041f\u0440\u0438\u0432\u0435\u0442\n\u043c\u0438\u0440\n"
            "text doc = na\u00efve\ncaf\u00e9\n");
}

// The pixels of `shot` within `area` that `holds`.
template <typename Holds>
int CountPixels(const QImage& shot, QRect area, Holds holds) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (holds(shot.pixelColor(x, y))) ++n;
  return n;
}

// The top left of the first `size` block of one colour in `shot`, if any.
std::optional<QPoint> FindBlock(const QImage& shot, QSize size, QColor colour) {
  for (int y = 0; y + size.height() <= shot.height(); ++y)
    for (int x = 0; x + size.width() <= shot.width(); ++x)
      if (shot.pixelColor(x, y) == colour &&
          CountPixels(shot, QRect(QPoint(x, y), size), [&](QColor c) { return c == colour; }) ==
              size.width() * size.height())
        return QPoint(x, y);
  return std::nullopt;
}

TEST_F(EndToEnd, ARichEditShowsAnOfficeSuitesDocument) {
  Build(R"(
header: {title: Read, width: 640, height: 640}
controls:
  - {name: doc, form_name: MAIN_WINDOW, kind: rich_edit, content: handbook.rtf, visible: 1, option1: 1, x: 10, y: 10, width: 600, height: 580}
)");
  dir_.Write("handbook.rtf",
             ReadFile(std::string(KORSET_RTF_FIXTURES) + "/producer_office_suite.rtf"));
  Played r = Play("print text doc\nscreenshot " + Path("shot.png") + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Coffee club handbook\nMembers get every fifth cup free"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Japanese: \u3053\u3093\u306b\u3061\u306f\u4e16\u754c"), std::string::npos);
  QImage shot(QString::fromStdString(Path("shot.png")));
  ASSERT_FALSE(shot.isNull());
  // The logo, 48 by 32 pixels, its left half red and its right half blue.
  std::optional<QPoint> logo = FindBlock(shot, QSize(24, 32), QColor(255, 0, 0));
  ASSERT_TRUE(logo);
  EXPECT_EQ(CountPixels(shot, QRect(*logo + QPoint(24, 0), QSize(24, 32)),
                        [](QColor c) { return c == QColor(0, 0, 255); }),
            24 * 32);
  // Red and green words and a yellow mark, away from the logo.
  QRect text(0, 0, shot.width(), logo->y() - 40);
  EXPECT_GT(CountPixels(shot, text,
                        [](QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }),
            20);
  EXPECT_GT(CountPixels(shot, text,
                        [](QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; }),
            20);
  EXPECT_GT(CountPixels(shot, text, [](QColor c) { return c == QColor(255, 255, 0); }), 200);
}

TEST_F(EndToEnd, RunningOutOfMemoryAtStartShowsErrorThreeInsteadOfAborting) {
#ifdef KORSET_SANITIZED
  GTEST_SKIP() << "the sanitizers' own mappings do not fit under a data limit";
#endif
  if (std::system("command -v prlimit >/dev/null 2>&1") != 0) GTEST_SKIP() << "no prlimit";
  Build(R"(
header: {title: Big, width: 300, height: 200}
controls:
  - {name: R, form_name: MAIN_WINDOW, kind: rich_edit, content: big.txt, visible: 1, x: 10, y: 10, width: 200, height: 100}
)");
  {
    // Four million empty paragraphs, a file within the rich edit's limit,
    // against a data limit of 150 MB for the whole player.
    std::ofstream big(dir_.path() / "big.txt", std::ios::binary);
    big << std::string(4'000'000, '\n');
  }
  Played r = Play("close\n", {}, "prlimit --data=150000000", "", true);
  std::filesystem::remove(dir_.path() / "big.txt");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.out.find("message box exclamation \"ERROR\" \"Couldn't allocate memory\""),
            std::string::npos)
      << r.out;
}

TEST_F(EndToEnd, ThePointerGoesOnlyWhereAUsersCould) {
  // A button past the window's edge cannot be clicked: the script says so.
  Build(R"(
header: {title: Edge, width: 200, height: 150}
controls:
  - {name: far, form_name: MAIN_WINDOW, kind: push_button, visible: 1, x: 400, y: 10, width: 100, height: 30}
)");
  Played r = Play("click far\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("test.script:1: control far lies outside its window"), std::string::npos)
      << r.err;
}

TEST_F(EndToEnd, FileDialogsTakeTheScriptsAnswersAndCancelWithoutOne) {
  Build(R"(
header: {title: Files, width: 200, height: 150}
menu_items:
  - {popup: File, text: Open, item_name: open_item, action: open}
int_vars: [{name: chosen, value: 7}]
text_vars: [{name: path, capacity: 200}]
actions:
  - {name: open, kind: app_choose_open_file, target: path, operand: chosen}
)");
  const std::string file = Path("picked.txt");
  Played r = Play("answer file " + file +
                  "\nmenu open_item\nexpect var chosen 1\nprint var path\n"
                  "answer cancel\nmenu open_item\nexpect var chosen 0\n"
                  "menu open_item\nexpect var chosen 0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 4u) << r.out;
  EXPECT_TRUE(got[0].starts_with("open file dialog \"")) << got[0];
  EXPECT_TRUE(got[0].ends_with("\" -> \"" + file + "\"")) << got[0];
  EXPECT_EQ(got[1], "var path = " + file);
  EXPECT_TRUE(got[2].ends_with(" -> cancelled")) << got[2];
  EXPECT_TRUE(got[3].ends_with(" -> cancelled")) << got[3];  // no answer left
}

// Answers go to the dialogs in the order they come, whichever kind: the
// printer dialog prints to the PDF its answer names.
TEST_F(EndToEnd, ScriptAnswersPrinterAndFileDialogsInTurn) {
  Build(R"(
header: {title: Print, width: 300, height: 200}
menu_items:
  - {popup: File, text: Open, item_name: open_item, action: open}
  - {popup: File, text: Print, item_name: print_item, action: print}
int_vars: [{name: chosen, value: 7}]
text_vars: [{name: path, capacity: 200}]
controls:
  - {name: L, form_name: MAIN_WINDOW, kind: list_box, content: items.txt, visible: 1, x: 10, y: 10, width: 200, height: 100}
actions:
  - {name: open, kind: app_choose_open_file, target: path, operand: chosen}
  - {name: print, kind: list_print, target: L}
)");
  dir_.Write("items.txt", "espresso\r\nlatte\r\n");
  const std::string pdf = Path("list.pdf");
  Played r = Play("answer file " + Path("picked.txt") + "\nanswer print " + pdf +
                  "\nmenu open_item\nmenu print_item\nmenu print_item\nexpect var chosen 1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 3u) << r.out;
  EXPECT_TRUE(got[0].starts_with("open file dialog ")) << got[0];
  EXPECT_EQ(got[1], "printer dialog \"ListBox-Text\" -> \"" + pdf + "\"");
  EXPECT_EQ(got[2], "printer dialog \"ListBox-Text\" -> cancelled");  // no answer left
  const std::string text_file = Path("list.txt");
  ASSERT_EQ(std::system(("pdftotext -layout " + pdf + " " + text_file).c_str()), 0);
  EXPECT_EQ(ReadFile(text_file).substr(0, 15), "espresso\nlatte\n");
}

TEST_F(EndToEnd, WaitLetsTimersRun) {
  Build(R"(
header: {title: Clock, width: 200, height: 150}
text_vars: [{name: now, capacity: 16, is_time: 1}]
controls:
  - {name: clock, form_name: MAIN_WINDOW, kind: label, content: now, visible: 1, x: 10, y: 10, width: 150, height: 20}
)");
  // The clock shows the time from its first tick, a second after the start.
  Played r = Play("expect text clock \"\"\nwait 1500\nprint text clock\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(QRegularExpression("^text clock = \\d\\d:\\d\\d:\\d\\d [AP]M\n$")
                  .match(QString::fromStdString(r.out))
                  .hasMatch())
      << r.out;

  r = Play("wait soon\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":1: wait takes milliseconds, not soon"), std::string::npos) << r.err;

  // Waiting for what the application does not have is the script's
  // mistake, said at once, not a value that failed to come.
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"wait-for var nows \"x\" 3000\n", ":1: no variable named nows"},
      {"wait-for text clocks \"x\" 3000\n", ":1: no control named clocks"},
  };
  for (const Case& c : cases) {
    r = Play(c.line);
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("within"), std::string::npos) << r.err;
  }
}

TEST_F(EndToEnd, NoPostedNameRunsAfterTheApplicationClosesItself) {
  // "spin" jumps to itself for ever; "count" does too, and closes the
  // application at its 200th turn while spin's turns are still queued.
  Build(R"(
header: {title: Spin, width: 200, height: 150, on_close: bye}
menu_items:
  - {popup: File, text: Spin, item_name: spin_item, action: spin}
  - {popup: File, text: Count, item_name: count_item, action: count}
int_vars: [{name: n}, {name: m}, {name: one, value: 1}, {name: stop, value: 200}]
actions:
  - {name: spin, kind: var_add, target: one, operand: n}
  - {name: spin, kind: var_compare, target: one, operand: one, option: 0, text: spin}
  - {name: count, kind: var_add, target: one, operand: m}
  - {name: count, kind: var_compare, target: m, operand: stop, option: 0, text: quit}
  - {name: count, kind: var_compare, target: one, operand: one, option: 0, text: count}
  - {name: quit, kind: app_close_app}
  - {name: bye, kind: var_add, target: one, operand: m}
)");
  Played r = Play("menu spin_item\nmenu count_item\nwait 60000\nprint var n\n", {}, {}, " --trace");
  EXPECT_EQ(r.status, 0) << r.err;
  // The script stops at the close: the wait and the print after it are not run.
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("test.script:2: the application closed"), std::string::npos)
      << r.err.substr(r.err.size() - std::min<std::size_t>(r.err.size(), 300));
  const std::size_t close = r.err.find("\nrun bye\n");
  ASSERT_NE(close, std::string::npos);
  EXPECT_NE(r.err.rfind("\nrun spin\n", close), std::string::npos);  // it was running
  EXPECT_EQ(r.err.find("\nrun ", close + 1), std::string::npos) << r.err.substr(close, 300);
}

// A script's own close ends the run too; lines after it are said not run,
// so that an expectation there is not taken for one that held.
TEST_F(EndToEnd, LinesAfterAScriptsCloseAreSaidNotToRun) {
  Build("header: {title: Close, width: 200, height: 150}\nint_vars: [{name: n}]\n");
  Played r = Play("print var n\nclose\nexpect var n 5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "var n = 0\n");
  EXPECT_NE(
      r.err.find("test.script:2: the application closed; the lines after this one did not run"),
      std::string::npos)
      << r.err;
  // A close on the last line leaves nothing unsaid.
  r = Play("close\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("did not run"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, DialogAndWindowCommandsNameOnlyOpenOnes) {
  Build(R"(
header: {title: Shop, width: 200, height: 150}
dialogs: [{name: DLG, title: Settings, frame_style: 7}]
)");
  // A dialog never opened is closed; the main window keeps its title.
  Played r = Play("expect closed DLG\nexpect title Shop\nprint title\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "title = Shop\n");
  r = Play("expect open DLG\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(":1: expected open DLG, got closed"), std::string::npos) << r.err;
  for (const char* line : {"close DLG", "print geometry DLG", "print title DLG",
                           "expect title DLG Settings", "screenshot x.png DLG"}) {
    r = Play(std::string("print title\n") + line + "\nprint title\n");
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find(":2: no dialog or window named DLG is open"), std::string::npos)
        << line << ": " << r.err;
    EXPECT_EQ(r.out, "title = Shop\n") << line;  // the run stops there
  }
}

TEST_F(EndToEnd, ClosingTheApplicationRunsItsCloseNameThenEachOpenDialogsOnce) {
  Build(R"(
header: {title: Family, width: 300, height: 200, on_close: app_closed}
dialogs:
  - {name: A, title: A, mode: 1, frame_style: 7, x: 20, y: 40, width: 200, height: 150, on_close: a_closed}
  - {name: B, title: B, mode: 1, frame_style: 7, x: 200, y: 40, width: 200, height: 150, on_close: b_closed}
  - {name: M, title: M, mode: 0, frame_style: 7, x: 100, y: 40, width: 200, height: 150, on_close: m_closed}
controls:
  - {name: open_a, form_name: MAIN_WINDOW, kind: push_button, click_name: A, visible: 1, x: 10, y: 10, width: 80, height: 24}
  - {name: open_m, form_name: MAIN_WINDOW, kind: push_button, click_name: M, visible: 1, x: 10, y: 40, width: 80, height: 24}
  - {name: open_b, form_name: A, kind: push_button, click_name: B, visible: 1, x: 10, y: 10, width: 80, height: 24}
  - {name: quit_btn, form_name: M, kind: push_button, click_name: quit, visible: 1, x: 10, y: 10, width: 80, height: 24}
actions:
  - {name: quit, kind: app_close_app}
)");
  // The names run, as the trace shows them.
  auto names_run = [](const std::string& err) {
    std::istringstream lines(err);
    std::string line, names;
    while (std::getline(lines, line))
      if (line.rfind("run ", 0) == 0) names += line.substr(4) + " ";
    return names;
  };
  // Closed by the user with B (opened from A) and A open: the newest first.
  Played r = Play("click open_a\nclick open_b\nclose\n", {}, {}, " --trace");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(names_run(r.err), "app_closed b_closed a_closed ");
  // Closed by the close action inside a modal dialog, A open beside it.
  r = Play("click open_a\nclick open_m\nclick quit_btn\n", {}, {}, " --trace");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(names_run(r.err), "quit app_closed m_closed a_closed ");
}

TEST_F(EndToEnd, StartFailuresShowErrorTwo) {
  dir_.Write("SS01.INI", "Data=missing.dat\r\n");
  Played r = Play("print title\n");
  EXPECT_EQ(r.status, 2);  // a script run cannot go on
  EXPECT_NE(r.out.find("message box exclamation \"ERROR\" \"Couldn't read data file\""),
            std::string::npos)
      << r.out;
}

TEST_F(EndToEnd, TheStarterApplicationBuildsAndPlaysAsItIs) {
  const std::filesystem::path app = dir_.path() / "starter";
  const std::string tool = KORSET_TOOL_PATH;
  ASSERT_EQ(std::system((tool + " new " + app.string() + " >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system((tool + " build " + (app / "app.yaml").string() + " -o " +
                         (app / "APP.DAT").string())
                            .c_str()),
            0);
  Played r = Play(
      R"(expect items items "[\"Espresso\", \"Latte\", \"Cappuccino\"] selected -1")"
      "\n"
      "type entry \"Hello, korset\"\nclick copy_button\nexpect text message \"Hello, korset\"\n"
      "click add_button\nprint items items\nscreenshot " +
          Path("starter.png") + "\n",
      app);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out,
            "items items = [\"Espresso\", \"Latte\", \"Cappuccino\", \"Hello, korset\"] "
            "selected -1\n");
  // The form has the dialog colour of the designer's defaults, not black.
  QImage shot(QString::fromStdString(Path("starter.png")));
  ASSERT_FALSE(shot.isNull());
  EXPECT_NE(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor(Qt::black));
}

TEST_F(EndToEnd, DemoBuildsAndStarts) {
  // The demo keeps the focus where the user puts it: on no control at first.
  Played r = Play(
      "print title\nexpect focus \"\"\nkey Tab\nexpect focus espresso_btn\n"
      "expect var size Medium\nmenu mi_espresso\nexpect var cups \" 1\"\n",
      KORSET_DEMO_DIR);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("title = korset demo - Coffee counter\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << r.out;  // every control was created
}

TEST_F(EndToEnd, TheDemosDialogsAndWindowsOpenAndClose) {
  // The modal order form holds the script's next lines in its own loop; the
  // modeless note stays open beside the main window until its close box.
  Played r = Play(
      "expect open tool_band\nexpect open price_card\nmenu mi_tips\nmenu mi_name\n"
      "expect open name_dialog\nexpect focus name_edit\ntype name_edit Anna\nkey Return\n"
      "expect closed name_dialog\nexpect text for_label Anna\nexpect open tips_dialog\n"
      "expect title tips_dialog Tips\nclose tips_dialog\nexpect closed tips_dialog\n"
      "click tool_clear\nexpect var cups \" 0\"\n",
      KORSET_DEMO_DIR);
  EXPECT_EQ(r.status, 0) << r.err;
}

// The text pdftotext reads from `pdf`, its layout kept.
std::string PdfText(const std::string& pdf) {
  const std::string text = pdf + ".txt";
  const std::string cmd = "pdftotext -layout " + pdf + " " + text;
  if (std::system(cmd.c_str()) != 0) return "pdftotext failed: " + cmd;
  return ReadFile(text);
}

TEST_F(EndToEnd, TheDemosHelpPageShowsItsRichTextAndPrintsIt) {
  const std::string shot = Path("help.png"), pdf = Path("help.pdf");
  Played r = Play(
      "menu mi_how_to\nexpect open help_dialog\nexpect title help_dialog \"How to order\"\n"
      "print text help_doc\nscreenshot " +
          shot + " help_dialog\nanswer print " + pdf +
          "\nclick help_print_btn\nclick help_close_btn\nexpect closed help_dialog\n"
          "key Ctrl+H\nexpect open help_dialog\n",
      KORSET_DEMO_DIR);
  ASSERT_EQ(r.status, 0) << r.err;
  // Headings, a bulleted list and a table of prices, as the user reads them.
  EXPECT_NE(r.out.find("text help_doc = How to order\nWelcome to the Coffee counter."),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nThree steps\n\u2022\tPick a drink: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nPrices\nDrink\nPrice\nEspresso\n$2.20\nLatte\n$3.10\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("printer dialog \"(RTF Document)\" -> \"" + pdf + "\""), std::string::npos)
      << r.out;
  const std::string printed = PdfText(pdf);
  EXPECT_NE(printed.find("How to order"), std::string::npos) << printed;
  EXPECT_TRUE(
      QRegularExpression("Cappuccino +\\$2\\.90").match(QString::fromStdString(printed)).hasMatch())
      << printed;
  // The red words and the brown headings on the page's paper colour.
  QImage image(QString::fromStdString(shot));
  ASSERT_FALSE(image.isNull());
  const QRect all = image.rect();
  EXPECT_GT(CountPixels(image, all, [](QColor c) { return c == QColor(200, 30, 30); }), 100);
  EXPECT_GT(CountPixels(image, all, [](QColor c) { return c == QColor(70, 44, 30); }), 100);
  EXPECT_GT(CountPixels(image, all, [](QColor c) { return c == QColor(252, 248, 238); }),
            all.width() * all.height() / 2);
}

TEST_F(EndToEnd, TheDemosFileMenuPrintsThePriceListThatTheWindowDoesNotShow) {
  const std::string pdf = Path("prices.pdf");
  Played r =
      Play("expect state price_list hidden\nanswer print " + pdf + "\nmenu mi_print_prices\n",
           KORSET_DEMO_DIR);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("printer dialog \"ListBox-Text\" -> \"" + pdf + "\""), std::string::npos)
      << r.out;
  // The price card's lines, one a line, in the order they show.
  const std::string lines =
      "Espresso: $2.20\nLatte: $3.10\nCappuccino: $2.90\nExtra shot: $0.50\n"
      "Every fifth cup is free\nPrices include tax\n";
  EXPECT_EQ(PdfText(pdf).substr(0, lines.size()), lines);
}

TEST_F(EndToEnd, TheDemosMenuCardFollowsItsLinkAndHistoryWithThePageTitleAbove) {
#ifndef KORSET_BROWSER_MODULE
  GTEST_SKIP() << "built without the browser module";
#endif
  const std::string shot = Path("card.png"), pdf = Path("card.pdf");
  Played r = Play(
      "menu mi_menu_card\nwait-for text card_title_label \"Menu card\"\n"
      "expect state card_back_btn disabled\nexpect state card_forward_btn disabled\n"
      // The page's one link, from the keyboard.
      "click card_web\nkey Tab\nkey Return\nwait-for text card_title_label \"Our beans\"\n"
      "expect state card_back_btn enabled\n"
      "click card_back_btn\nwait-for text card_title_label \"Menu card\"\n"
      "expect var card_title \"Menu card\"\n"
      "expect state card_back_btn disabled\nexpect state card_forward_btn enabled\n"
      "click card_forward_btn\nwait-for text card_title_label \"Our beans\"\n"
      "click card_back_btn\nwait-for text card_title_label \"Menu card\"\n"
      // The button goes to the page as a new step: nothing is ahead now.
      "click card_beans_btn\nwait-for text card_title_label \"Our beans\"\n"
      "expect state card_back_btn enabled\nexpect state card_forward_btn disabled\n"
      "screenshot " +
          shot + " card_dialog\nanswer print " + pdf +
          "\nclick card_print_btn\nclick card_close_btn\nexpect closed card_dialog\n",
      KORSET_DEMO_DIR);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string printed = PdfText(pdf);
  EXPECT_NE(printed.find("We roast two blends"), std::string::npos) << printed;
  QImage image(QString::fromStdString(shot));
  ASSERT_FALSE(image.isNull());
  // The page's own paper colour below its last line.
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 70), QColor(252, 248, 238));
}

}  // namespace
}  // namespace korset
