// SPDX-License-Identifier: MIT
#include "actions/app_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/dispatcher.h"
#include "support/make_records.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using testing::MakeAction;
using testing::MakeDialog;
using testing::MakeIntVar;
using testing::MakeTextVar;
using testing::MakeWindow;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

// "BOTH" is a dialog and a window; "DLG" a dialog, "WIN" a window.
Application TitlesApp() {
  // Every title and dialog test looks names up in this one application. BOTH is deliberately a
  // dialog and a window at once, so a lookup that tries the two kinds in another order gives a
  // different host call and is noticed.
  Application app;
  app.dialogs = {MakeDialog("BOTH"), MakeDialog("DLG")};
  app.windows = {MakeWindow("BOTH"), MakeWindow("WIN")};
  // The value 42 with width 5 and the flag set reads as 00042, the text expected wherever INT
  // supplies a title.
  app.int_vars = {MakeIntVar("INT", 42, 5, true)};
  // OUT is given 3000, more than the 2500 characters of the long title used below, so the cut seen
  // there comes from kMaxValueText and not from the variable. Its starting text shows whether a
  // failed read wrote to it.
  app.text_vars = {MakeTextVar("OUT", 3000, "unchanged"),
                   MakeTextVar("CMD", 50, "editor notes.txt"), MakeTextVar("EMPTY", 50)};
  return app;
}

// The member order matters: the player is constructed from the directory's path and the host, so
// both must be declared before it. GoogleTest builds a new fixture for each test, so calls, titles
// and variables start fresh.
class AppOps : public ::testing::Test {
 protected:
  // Looks the variable up again at each use, so it shows what the player holds at that moment. The
  // result is dereferenced unchecked, which relies on TitlesApp defining OUT.
  const std::string& Out() { return FindByName(p.app().text_vars, "OUT")->data; }
  RecordingHost host;
  testing::TempDir dir{"app-ops"};
  Player p{TitlesApp(), dir.path(), host};
};

// BOTH must give the dialog, although a window has the same name. Setting and getting are tried
// with the same target, so the two operations have to agree on the order.
TEST_F(AppOps, TitlesResolveMainWindowThenDialogThenWindow) {
  const struct {
    const char* target;
    const char* key;
  } cases[] = {
      {"MAIN_WINDOW", "MAIN_WINDOW"},
      {"BOTH", "dialog BOTH"},
      {"DLG", "dialog DLG"},
      {"WIN", "window WIN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    host.calls.clear();
    SetWindowTitle(p, c.target, "INT");
    EXPECT_EQ(host.calls, Lines{"set_window_title " + std::string(c.key) + " \"00042\""});
    // The title contains the target's name, so text left in OUT by the previous round cannot
    // satisfy the check.
    host.titles[c.key] = std::string("title of ") + c.target;
    GetWindowTitle(p, c.target, "OUT");
    EXPECT_EQ(Out(), std::string("title of ") + c.target);
  }
}

TEST_F(AppOps, TitlesOfNothingOrOfClosedWindowsChangeNothing) {
  // Reading INT would replace the scratch text with its own. That it survives shows that the
  // target is resolved before the value is read. The lower-case main_window also finds nothing, so
  // that name is matched by case.
  p.SetScratch("keep");
  SetWindowTitle(p, "nobody", "INT");
  GetWindowTitle(p, "nobody", "OUT");
  GetWindowTitle(p, "main_window", "OUT");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(p.values().scratch, "keep");  // not even the value was read
  // WIN is defined in the application, so the host is asked for its title. The host has none
  // recorded, and OUT must then keep its text instead of becoming empty.
  GetWindowTitle(p, "WIN", "OUT");        // a window that is not open
  EXPECT_EQ(host.calls, Lines{"window_title window WIN"});
  EXPECT_EQ(Out(), "unchanged");
}

TEST_F(AppOps, LongTitlesAreCutToTheScratchText) {
  host.titles["MAIN_WINDOW"] = std::string(2500, 't');
  GetWindowTitle(p, "MAIN_WINDOW", "OUT");
  EXPECT_EQ(Out(), std::string(kMaxValueText, 't'));
}

// BOTH means the window here, where the title operations choose the dialog. A name that is only a
// dialog, or the main window, leads to no host call at all.
TEST_F(AppOps, ShowFormWindowAddressesWindowsOnly) {
  ShowFormWindow(p, "WIN", true);
  ShowFormWindow(p, "BOTH", false);
  ShowFormWindow(p, "DLG", true);
  ShowFormWindow(p, "MAIN_WINDOW", true);
  EXPECT_EQ(host.calls, (Lines{"show_window WIN", "hide_window BOTH"}));
}

// The results tell whether the name was found: WIN is only a window and dlg differs in case, so
// both give false and the host hears nothing. The 3 is handed on unchanged as the owner.
TEST_F(AppOps, DialogsByName) {
  EXPECT_TRUE(OpenDialogByName(p, 3, "DLG"));
  EXPECT_FALSE(OpenDialogByName(p, 3, "WIN"));
  EXPECT_TRUE(CloseDialogByName(p, "BOTH"));
  EXPECT_FALSE(CloseDialogByName(p, "dlg"));
  EXPECT_EQ(host.calls, (Lines{"open_dialog DLG owner=3", "close_dialog BOTH"}));
}

TEST_F(AppOps, RunProgramStartsTheValueUnlessItIsEmpty) {
  RunProgram(p, "EMPTY");
  // A name that no variable has is treated like an empty value, so nothing is started.
  RunProgram(p, "nobody");
  EXPECT_TRUE(host.calls.empty());
  RunProgram(p, "CMD");
  EXPECT_EQ(host.calls, Lines{"run_program \"editor notes.txt\""});
}

TEST_F(AppOps, ACommandNamingADocumentOfTheDirectoryOpensThatDocument) {
  dir.Write("Readme.TXT", "read me");
  dir.Write("help/Page.htm", "<p>");
  dir.Write("manual.pdf", "%PDF");
  // This file exists and still counts as a program, so being present in the directory is not
  // enough to be a document.
  dir.Write("run.sh", "#!/bin/sh");
  // Writing a file below it makes folder.txt a directory: the name looks like a document, but
  // there is no file to open.
  dir.Write("folder.txt/inside", "");
  const std::string readme = (dir.path() / "Readme.TXT").string();
  const struct {
    std::string command;
    const char* document;  ///< relative to the directory; null: a program
  } cases[] = {
      {"readme.txt", "Readme.TXT"},
      {"  \"HELP\\page.htm\" ", "help/Page.htm"},
      {"manual.pdf", "manual.pdf"},
      {"run.sh", nullptr},
      {"missing.html", nullptr},
      {"editor readme.txt", nullptr},
      {"\"readme.txt\" \"readme.txt\"", nullptr},
      {readme, nullptr},  // outside the directory's own names
      {"..\\Readme.TXT", nullptr},
      {"folder.txt", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    // The whole command is taken as one name, after outer spaces and one pair of quotes are
    // dropped. So the quoted HELP\page.htm finds help/Page.htm, while "editor readme.txt" is
    // looked for as a single file and gives nothing.
    std::optional<std::filesystem::path> got = DocumentOfCommand(p, c.command);
    if (!c.document) {
      EXPECT_FALSE(got) << c.command << " gave " << got->string();
      continue;
    }
    ASSERT_TRUE(got) << c.command;
    EXPECT_EQ(std::filesystem::relative(*got, dir.path()).generic_string(), c.document)
        << c.command;
  }
}

TEST_F(AppOps, PlayWaveLoopsOnlyForYAndStaysInTheApplicationDirectory) {
  dir.Write("DING.WAV", "RIFF");
  dir.Write("sounds/Bell.wav", "RIFF");
  const std::string base = dir.path().generic_string() + "/";
  const struct {
    const char* flag;
    const char* file;
    const char* played;  ///< relative to the directory; null: nothing
    bool loop;
  } cases[] = {
      {"Y", "ding.wav", "DING.WAV", true},
      {"N", "DING.WAV", "DING.WAV", false},
      {"", "DING.WAV", "DING.WAV", false},
      {"y", "DING.WAV", "DING.WAV", false},
      {"YES", "DING.WAV", "DING.WAV", false},
      {" Y", "DING.WAV", "DING.WAV", false},
      {"Y", "SOUNDS\\BELL.WAV", "sounds/Bell.wav", true},
      {"N", "missing.wav", "missing.wav", false},  // the sound service decides
      {"Y", "..\\DING.WAV", nullptr, false},
      {"Y", "sounds\\..\\DING.WAV", nullptr, false},
      {"Y", "/etc/passwd", nullptr, false},
      {"Y", "C:\\DING.WAV", nullptr, false},
      {"Y", "", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " " + c.file);
    host.calls.clear();
    PlayWave(p, c.flag, c.file);
    Lines expected;
    // Where nothing may be played, the expected list stays empty, so the host must not be called
    // even with a refused path. For a found file the path has the spelling on disk, not the one in
    // the action.
    if (c.played) expected = {"play_wave " + base + c.played + (c.loop ? " loop" : " once")};
    EXPECT_EQ(host.calls, expected);
  }
  StopSound(p);
  EXPECT_EQ(host.calls.back(), "stop_sound");
}

TEST_F(AppOps, ActionsPassTheirOperands) {
  dir.Write("DING.WAV", "RIFF");
  Player q(
      [] {
        Application app = TitlesApp();
        // For 145 the flag is the first operand and the file the third; the text between them must
        // have no effect.
        app.actions = {MakeAction("E", 145, "Y", "ignored", "DING.WAV"),
                       MakeAction("E", 146, "WIN", "INT"), MakeAction("E", 148, "WIN"),
                       MakeAction("E", 149, "WIN"), MakeAction("E", 153, "CMD")};
        return app;
      }(),
      dir.path(), host);
  // The expected calls are in the order of the action list, so this also checks that the actions
  // of one event run in sequence.
  RunActions(q, "E");
  EXPECT_EQ(host.calls, (Lines{"play_wave " + dir.path().generic_string() + "/DING.WAV loop",
                               "set_window_title window WIN \"00042\"", "show_window WIN",
                               "hide_window WIN", "run_program \"editor notes.txt\""}));
  host.calls.clear();
  host.titles["dialog DLG"] = "from the dialog";
  Player r(
      [] {
        Application app = TitlesApp();
        app.actions = {MakeAction("G", 147, "DLG", "OUT")};
        return app;
      }(),
      dir.path(), host);
  RunActions(r, "G");
  // The text is looked up in r, because each player has its own application; Out() would read the
  // fixture's player, which ran nothing.
  EXPECT_EQ(FindByName(r.app().text_vars, "OUT")->data, "from the dialog");
}

}  // namespace
}  // namespace korset
