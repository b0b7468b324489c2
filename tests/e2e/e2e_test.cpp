// SPDX-License-Identifier: MIT
// End to end: applications written in YAML, built with korset-tool, played
// by korset --headless --script, checked by what a user would see.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace korset {
namespace {

struct Played {
  int status;
  std::string out;
  std::string err;
};

class EndToEnd : public ::testing::Test {
 protected:
  std::string Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  /// Builds `yaml` into an application directory with `files`.
  void Build(const std::string& yaml) {
    dir_.Write("app.yaml", yaml);
    dir_.Write("SS01.INI", "Data=app.dat\r\n");
    std::string cmd = std::string(KORSET_TOOL_PATH) + " build " +
                      (dir_.path() / "app.yaml").string() + " -o " +
                      (dir_.path() / "app.dat").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  Played Play(const std::string& script, const std::filesystem::path& app_dir = {}) {
    dir_.Write("test.script", script);
    std::filesystem::path dir = app_dir.empty() ? dir_.path() : app_dir;
    std::string cmd = std::string(KORSET_PATH) + " --headless --script " +
                      (dir_.path() / "test.script").string() + " " + dir.string() + " >" +
                      (dir_.path() / "out").string() + " 2>" + (dir_.path() / "err").string() +
                      " </dev/null";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(dir_.path() / "out"),
            Read(dir_.path() / "err")};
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

TEST_F(EndToEnd, MessageBoxesAreLoggedAndJumpsRunAfterTheRun) {
  Build(R"(
header: {title: Boxes, width: 200, height: 150}
menu_items:
  - {popup: File, text: Go, item_name: go_item, action: go, key: 0x47, ctrl: 1, shortcut: "Ctrl+G"}
string_vars: [{name: cap, text: Note}, {name: txt, text: "Hello there"}]
int_vars: [{name: a, value: 2}, {name: b, value: 2}]
message_boxes: [{name: hello, caption_var: cap, text_var: txt, icon: 2}]
actions:
  - {name: go, kind: var_compare, target: a, operand: b, option: 0, text: hello}
  - {name: go, kind: app_set_title, target: MAIN_WINDOW, operand: never}
)");
  Played r = Play("menu go_item\nprint title\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "message box question \"Note\" \"Hello there\"\ntitle = Boxes\n");
}

TEST_F(EndToEnd, StartFailuresShowErrorTwo) {
  dir_.Write("SS01.INI", "Data=missing.dat\r\n");
  Played r = Play("print title\n");
  EXPECT_EQ(r.status, 2);  // a script run cannot go on
  EXPECT_NE(r.out.find("message box exclamation \"ERROR\" \"Couldn't read data file\""),
            std::string::npos)
      << r.out;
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

}  // namespace
}  // namespace korset
