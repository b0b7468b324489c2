// SPDX-License-Identifier: MIT
// The files an application saves and the user's files it names: a save that
// fails is said, not lost in silence, and files outside the application's
// folder are used only when the run allows it.

#include <gtest/gtest.h>

#include <string>

#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using e2e::Played;
using e2e::ReadFile;

class Files : public ::testing::Test {
 protected:
  /// Plays `script` headless; `before` runs in the shell first (a limit).
  Played Play(const std::string& script, const std::string& flags = {},
              const std::string& before = {}) {
    dir_.Write("test.script", script);
    std::string cmd = std::string(KORSET_PATH) + " --headless" + flags + " --script " +
                      (dir_.path() / "test.script").string() + " " + dir_.path().string();
    return Run(cmd, before);
  }
  /// Plays `script` with korset-tool run, as Play does.
  Played PlayOnConsole(const std::string& script, const std::string& before = {}) {
    dir_.Write("test.script", script);
    return Run(std::string(KORSET_TOOL_PATH) + " run " + dir_.path().string() + " --script " +
                   (dir_.path() / "test.script").string(),
               before);
  }
  Played Run(std::string cmd, const std::string& before) {
    if (!before.empty()) cmd = "sh -c '" + before + "; exec " + cmd + "'";
    return e2e::RunCaught(cmd, dir_.path());
  }

  korset::testing::TempDir dir_{"e2e-files"};
};

// Under a file-size limit the write fails instead of the signal ending the
// player: the data file keeps what it held, the user is told, the run goes on.
TEST_F(Files, ASaveCutShortByTheFileSizeLimitIsSaidAndThePlayerGoesOn) {
  e2e::BuildApplication(dir_, R"(
header: {title: Saving, width: 200, height: 150, on_open: save}
text_vars: [{name: who, capacity: 8000, text: Ann}]
databases: [{name: PEOPLE, record_size: 8000}]
actions:
  - {name: save, kind: db_open, target: PEOPLE}
  - {name: save, kind: db_add, target: PEOPLE}
  - {name: save, kind: db_close, target: PEOPLE}
  - {name: save, kind: db_close, target: PEOPLE}
)");
  dir_.Write("PEOPLE.REC", "who\n\n");
  dir_.Write("PEOPLE.DBS", "");
  // 4 blocks: room for the logs, none for a record of 8000 bytes. The
  // console says it in the player's line.
  for (bool console : {false, true}) {
    SCOPED_TRACE(console ? "korset-tool run" : "korset --headless");
    Played r = console ? PlayOnConsole("print var who\n", "ulimit -f 4")
                       : Play("print var who\n", {}, "ulimit -f 4");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "message box exclamation \"korset\" \"Couldn't save PEOPLE.DBS: file too large\"\n"
              "var who = Ann\n");
    const std::string line =
        "korset: couldn't save " + (dir_.path() / "PEOPLE.DBS").string() + ": file too large";
    const std::size_t first = r.err.find(line);
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_NE(r.err.find(line, first + 1), std::string::npos) << r.err;  // each try says so
    EXPECT_EQ(ReadFile(dir_.path() / "PEOPLE.DBS"), "");
  }
}

TEST_F(Files, AHeadlessRunUsesFilesOutsideTheFolderOnlyWhenAllowed) {
  korset::testing::TempDir outside{"e2e-outside"};
  const std::string notes = outside.Write("notes.txt", "theirs\n").string();
  e2e::BuildApplication(dir_, R"(
header: {title: Outside, width: 300, height: 200, on_open: load}
text_vars: [{name: path, capacity: 500, text: ")" +
                                  notes + R"("}]
controls:
  - {name: ed, form_name: MAIN_WINDOW, kind: edit, option1: 1, visible: 1, x: 10, y: 10, width: 200, height: 100}
actions:
  - {name: load, kind: edit_load_file, target: ed, operand: path}
)");
  Played r = Play("print text ed\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "outside file read \"" + notes +
                       "\" -> refused (--allow-outside-files allows it)\n"
                       "message box none \"\" \"error opening file\"\n"
                       "text ed = " +
                       notes + "\n");

  r = Play("print text ed\n", " --allow-outside-files");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "outside file read \"" + notes + "\" -> allowed\ntext ed = theirs\r\n\n");
}

}  // namespace
}  // namespace korset
