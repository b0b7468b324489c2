// SPDX-License-Identifier: MIT
// The tool as a user runs it: real processes, real files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "appfile/app_file.h"
#include "support/sample_app.h"

namespace korset::tool {
namespace {
namespace fs = std::filesystem;

// The tests here write input files into a scratch directory, run the built tool through the shell,
// and compare its exit status, standard output and standard error with the text a user should see.
// Run does the work and hands the three back as a Result, whose status is -1 when the process did
// not exit normally. The expected codes are 0 for success, 2 for bad usage or unusable input, and
// 3 for a run stopped by its step limit. Tests that play an application first build it from YAML
// and then run the result, so they depend on the build command too.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// GoogleTest makes a new fixture object for each test, so the directory is the only thing the runs
// within one test share. Files written before a Run are its input, and files the tool leaves
// behind are visible to the next Run.
class ToolCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test binaries running at the same time apart, and the test name keeps
    // tests of one process apart.
    dir_ = fs::temp_directory_path() /
           ("korset-cli-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by a killed run could carry stale files into
    // this test. Removing a path that does not exist is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // GoogleTest calls this also after a failed ASSERT, so failing tests leave nothing behind
  // either.
  void TearDown() override { fs::remove_all(dir_); }

  // Blocks until the tool has ended. `args` goes to the shell unquoted: spaces separate arguments,
  // and a path with a space or a shell character in it would be split or interpreted.
  Result Run(const std::string& args) {
    // Both streams go to fixed names in the scratch directory, so each Run replaces the output of
    // the one before; tests that compare two runs keep the first Result. Input from /dev/null
    // gives a read an immediate end of file instead of waiting for a terminal.
    std::string cmd = std::string(KORSET_TOOL_PATH) + " " + args + " >" + (dir_ / "out").string() +
                      " 2>" + (dir_ / "err").string() + " </dev/null";
    // system() returns a wait status, not the exit code: on Linux, an exit with 2 arrives as 512.
    // The macros in the next line unpack it.
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(dir_ / "out"), Read(dir_ / "err")};
  }

  // A file that cannot be opened reads as an empty string, not as an error, so two missing files
  // would compare equal. That is why the round trips check the exit status before they compare
  // contents.
  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    // Copying from an empty file sets the fail bit of `s`, but str() still returns the empty
    // string that is wanted.
    s << f.rdbuf();
    return s.str();
  }

  // Replaces an existing file and writes the string's full length, embedded zero bytes included.
  // It does not create folders, so the parent must exist.
  void Write(const fs::path& p, const std::string& data) {
    std::ofstream f(p, std::ios::binary);
    f << data;
  }

  // Gives the spelling that is passed on the command line, which lets the tests expect the same
  // spelling in messages.
  std::string Path(const std::string& name) { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(ToolCli, HelpVersionAndUsageErrors) {
  Result r = Run("--version");
  EXPECT_EQ(r.status, 0);
  // rfind with start position 0 can only match at the beginning, so this is a prefix test that
  // leaves the version after it free.
  EXPECT_EQ(r.out.rfind("korset-tool ", 0), 0u);
  for (const char* cmd :
       {"--help", "dump --help", "build --help", "check --help", "new --help", "explain --help"}) {
    // Help that was asked for goes to standard output with status 0, while the usage errors below
    // go to standard error with status 2.
    r = Run(cmd);
    EXPECT_EQ(r.status, 0) << cmd;
    EXPECT_NE(r.out.find("Usage: korset-tool"), std::string::npos) << cmd;
  }
  struct Bad {
    const char* args;
    const char* message;
  };
  // The empty string runs the tool without a command. The test creates none of the files named
  // here, so getting these messages rather than a failed open shows that the arguments are checked
  // before the input is read.
  for (const Bad& b : {Bad{"", "Usage"}, Bad{"frobnicate", "unknown command 'frobnicate'"},
                       Bad{"dump", "missing the input"}, Bad{"dump a b", "too many arguments"},
                       Bad{"dump --bogus x", "unknown option --bogus"},
                       Bad{"dump --codepage klingon x", "unknown code page 'klingon'"},
                       Bad{"build in.yaml", "missing -o"}}) {
    r = Run(b.args);
    EXPECT_EQ(r.status, 2) << b.args;
    EXPECT_NE(r.err.find(b.message), std::string::npos) << b.args << ": " << r.err;
  }
}

// The sample fills each decoded field with a distinct, non-zero value, so a field that the text
// form lost or swapped would show up as a difference in the bytes.
TEST_F(ToolCli, DumpBuildRoundTripThroughFiles) {
  const std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication());
  Write(dir_ / "app.dat", bytes);
  Result r = Run("dump " + Path("app.dat") + " -o " + Path("app.yaml"));
  ASSERT_EQ(r.status, 0) << r.err;
  r = Run("build " + Path("app.yaml") + " -o " + Path("again.dat"));
  ASSERT_EQ(r.status, 0) << r.err;
  // Equality of whole files is the strongest check available: it covers order, padding and lengths
  // as well as the values.
  EXPECT_EQ(Read(dir_ / "again.dat"), bytes);

  // Through the application directory and its settings file, to stdout.
  Write(dir_ / "ss01.ini", "Data=APP.DAT\r\nPath=C:\\elsewhere\r\n");
  // The settings file is found although its name is in lower case, and its APP.DAT finds app.dat,
  // so letter case is ignored in both lookups. The Path entry points elsewhere and must not keep
  // the data file from being found.
  r = Run("dump " + dir_.string());
  ASSERT_EQ(r.status, 0) << r.err;
  // Without -o the text goes to standard output and has to match what -o wrote from the same data.
  EXPECT_EQ(r.out, Read(dir_ / "app.yaml"));
}

TEST_F(ToolCli, BrokenInputGivesOneClearLine) {
  std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication());
  // Three bytes are missing at the end, so the sections before the last still decode and the error
  // can name the one that broke off.
  Write(dir_ / "cut.dat", bytes.substr(0, bytes.size() - 3));
  // The misspelt key stands on the third line of the text, which is the number the message below
  // must carry.
  Write(dir_ / "bad.yaml", "header:\n  title: ok\n  widht: 3\n");
  struct Case {
    std::string args;
    std::string message;
  };
  // The directory case relies on no settings file having been written in this test. Both build
  // cases name x.dat as output, which the check after the loop uses.
  for (const Case& c :
       {Case{"dump " + Path("missing.dat"), "cannot open"},
        Case{"dump " + Path("cut.dat"), "section actions"},
        Case{"dump " + dir_.string(), "SS01.INI"},
        Case{"build " + Path("bad.yaml") + " -o " + Path("x.dat"),
             Path("bad.yaml") + ":3: header: unknown key 'widht' (did you mean 'width'?)"},
        Case{"build " + Path("missing.yaml") + " -o " + Path("x.dat"), "cannot read"}}) {
    Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    // One newline means one message: no usage text and no follow-up error after the first.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // A build that fails must not leave an output file, whether its input was wrong or missing.
  EXPECT_FALSE(fs::exists(dir_ / "x.dat"));
}

TEST_F(ToolCli, FilesThatAreNoApplicationFileSayWhatTheyAre) {
  // A 4 × 4 bitmap of grey pixels: no section count reads sensibly.
  std::string bmp = std::string("BM\x66\0\0\0\0\0\0\0\x36\0\0\0", 14) +
                    std::string("\x28\0\0\0\x04\0\0\0\x04\0\0\0\x01\0\x18\0", 16) +
                    std::string(24, '\0') + std::string(48, '\x80');
  // The file has 102 bytes: 14 + 16 + 24 of headers and 48 of pixels (4 × 4 × 3). The string
  // pieces are built with explicit lengths because a plain literal would end at its first zero
  // byte.
  Write(dir_ / "grey.bmp", bmp);
  Write(dir_ / "notes.txt", "Remember to build the application first.\n");
  Write(dir_ / "empty.dat", "");
  // dump and check must word the refusal alike, so both run through the same cases.
  for (const char* cmd : {"dump", "check"}) {
    struct Case {
      const char* file;
      const char* message;
    };
    for (const Case& c : {Case{"grey.bmp", " is a bitmap (BMP) image, not an application file"},
                          Case{"notes.txt", " is a text file, not an application file"},
                          Case{"empty.dat", " is an empty file, not an application file"}}) {
      Result r = Run(std::string(cmd) + " " + Path(c.file));
      EXPECT_EQ(r.status, 2) << cmd << " " << c.file;
      // The whole of standard error is compared, so nothing may come before or after the one line.
      EXPECT_EQ(r.err, "korset-tool: " + Path(c.file) + c.message + "\n") << cmd;
    }
  }
  // A black bitmap of the right size reads as an empty application: it is
  // dumped, with a warning.
  std::string black = std::string("BM\xc2\x01\0\0\0\0\0\0\x36\0\0\0", 14) +
                      std::string("\x28\0\0\0\x0b\0\0\0\x0b\0\0\0\x01\0\x18\0", 16) +
                      std::string(24 + 11 * 36, '\0');
  // The file has 450 bytes: 54 of headers and 11 rows of 36. A row of 11 pixels takes 33 bytes,
  // and BMP pads rows to a multiple of four.
  Write(dir_ / "black.bmp", black);
  Result r = Run("dump " + Path("black.bmp"));
  // Unlike the grey bitmap, which ends with status 2, this one decodes, so the doubt is only a
  // warning on standard error and the status stays 0.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "korset-tool: warning: " + Path("black.bmp") +
                       " looks like a bitmap (BMP) image, not an application file\n");
}

TEST_F(ToolCli, SettingsFileNamesAreReadWholeAndShownExactlyWhenMissing) {
  const std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication());
  Write(dir_ / "app.dat", bytes);
  // Line feeds alone, as Linux editors write them: the whole name counts.
  Write(dir_ / "SS01.INI", "[korset]\nData=app.dat\nPath=.\n");
  Result r = Run("dump " + dir_.string());
  EXPECT_EQ(r.status, 0) << r.err;
  // The settings file itself names its directory.
  EXPECT_EQ(Run("dump " + Path("SS01.INI")).out, r.out);

  // A name that matches no file is shown byte for byte, with the nearest.
  Write(dir_ / "SS01.INI", "Data=app.dat \r\nPath=.\r\n");
  r = Run("check " + dir_.string());
  EXPECT_EQ(r.status, 2);
  // The space before the line end belongs to the name, so "app.dat " is not app.dat. The quotes in
  // the message make that space visible, and the suggestion gives the name without it.
  EXPECT_EQ(r.err, "korset-tool: " + Path("SS01.INI") +
                       " names \"app.dat \", which is no file in " + dir_.string() +
                       " (did you mean 'app.dat'?)\n");
  // The length 16 counts 5 for `Data=`, 8 for the name and 3 for the line end. Only the last
  // carriage return belongs to the line end; the one before it stays part of the name.
  Write(dir_ / "SS01.INI", std::string("Data=caf\xe9.dat\r\r\n", 16));
  r = Run("check " + dir_.string());
  EXPECT_EQ(r.status, 2);
  // The tool prints the byte outside ASCII and the stray carriage return as escapes, so the
  // message stays on one line and readable in a terminal of any encoding. The doubled backslashes
  // here are C++ quoting for single ones.
  EXPECT_NE(r.err.find("names \"caf\\xe9.dat\\r\", which is no file in"), std::string::npos)
      << r.err;
  Write(dir_ / "SS01.INI", "Data=..\\app.dat\r\n");
  r = Run("check " + dir_.string());
  EXPECT_EQ(r.status, 2);
  // The backslash counts as a folder separator, so the name leads to the parent directory and is
  // refused for that reason, not as a missing file. In the output the backslash itself appears
  // doubled.
  EXPECT_NE(r.err.find("names \"..\\\\app.dat\", which is outside the application directory"),
            std::string::npos)
      << r.err;
}

TEST_F(ToolCli, NewWritesAStarterThatBuildsAndChecksClean) {
  const std::string app = Path("hello");
  Result r = Run("new " + app);
  ASSERT_EQ(r.status, 0) << r.err;
  // The hint repeats the directory as the user typed it; the next step below runs the same
  // command.
  EXPECT_NE(r.out.find("korset-tool build " + app + "/app.yaml -o " + app + "/APP.DAT"),
            std::string::npos)
      << r.out;
  // APP.DAT is not among these: it exists only after the build that follows.
  for (const char* file : {"SS01.INI", "app.yaml", "items.txt"})
    EXPECT_TRUE(fs::is_regular_file(dir_ / "hello" / file)) << file;
  r = Run("build " + app + "/app.yaml -o " + app + "/APP.DAT");
  ASSERT_EQ(r.status, 0) << r.err;
  r = Run("check " + app);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // check reports its findings on standard output, so empty output is the proof that the starter
  // raises none.
  EXPECT_EQ(r.out, "");  // no finding at all
  r = Run("run " + app + " --controls");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("items [\"Espresso\", \"Latte\", \"Cappuccino\"]"), std::string::npos)
      << r.out;

  // A directory that holds anything is left alone.
  const std::string yaml = Read(dir_ / "hello" / "app.yaml");
  // With the starter's own text in place, an overwrite would go unnoticed because it writes the
  // same bytes. Different content makes it show.
  Write(dir_ / "hello" / "app.yaml", "mine");
  r = Run("new " + app);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("is not empty"), std::string::npos) << r.err;
  EXPECT_EQ(Read(dir_ / "hello" / "app.yaml"), "mine");
  Write(dir_ / "plain", "x");
  // A path that names an ordinary file is refused as well.
  EXPECT_EQ(Run("new " + Path("plain")).status, 2);
  // An empty one is fine.
  fs::create_directories(dir_ / "empty");
  EXPECT_EQ(Run("new " + Path("empty")).status, 0);
  // Two directories with different names get the same text, so the name of the directory does not
  // enter the starter.
  EXPECT_EQ(Read(dir_ / "empty" / "app.yaml"), yaml);
  EXPECT_EQ(Run("new").status, 2);
}

TEST_F(ToolCli, ExplainShowsEachTopicAndTheWholeReference) {
  Result r = Run("explain");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("| [`controls`](#controls) |"), std::string::npos) << r.out;

  r = Run("explain edit");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("| `option6` | non-zero: a tab stop | `1` |"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("`edge3d`"), std::string::npos) << "a field the edit does not read";

  r = Run("explain var_compare");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("- X (`text`): the name to run"), std::string::npos) << r.out;
  // 166 is the number of var_compare, and a kind can be asked for by name or by number with the
  // same page as the answer.
  EXPECT_EQ(Run("explain 166").out, r.out);

  r = Run("explain action");
  EXPECT_NE(r.out.find("| 129 | `edit_set_text` |"), std::string::npos) << r.out;
  r = Run("explain dialogs");
  EXPECT_NE(r.out.find("| `no_close` |"), std::string::npos) << r.out;
  r = Run("explain defaults");
  EXPECT_NE(r.out.find("| controls | edit | `border` | `2` |"), std::string::npos) << r.out;

  r = Run("explain labl");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no topic 'labl' (did you mean 'label'?)"), std::string::npos) << r.err;

  r = Run("explain all -o " + Path("format.md"));
  EXPECT_EQ(r.status, 0) << r.err;
  // The file written with -o and the text on standard output must not drift apart.
  EXPECT_EQ(Read(dir_ / "format.md"), Run("explain all").out);
}

TEST_F(ToolCli, RunComputesJumpsAndShowsMessageBoxes) {
  Write(dir_ / "app.yaml", R"(
header: {title: Counter, on_open: start, on_close: bye}
int_vars:
  - {name: count, width: 3, zero_pad: 1}
  - {name: one, value: 1}
  - {name: limit, value: 3}
number_vars:
  - {name: price, value: 2.5, width: 8, decimals: 2, currency: 1}
  - {name: total}
text_vars: [{name: msg, capacity: 40}]
string_vars: [{name: caption, text: "Done"}]
message_boxes: [{name: done_box, caption_var: caption, text_var: msg, icon: 1}]
actions:
  - {name: start, kind: var_assign, target: one, operand: count}
  - {name: step, kind: var_add, target: one, operand: count}
  - {name: step, kind: var_add, target: price, operand: total}
  - {name: step, kind: var_compare, target: count, operand: limit, option: -1, text: step}
  - {name: step, kind: var_number_to_text, target: total, operand: msg}
  - {name: step, kind: app_message_box, target: done_box}
  - {name: step, kind: label_show, target: never}
  - {name: quit, kind: app_close_app}
  - {name: bye, kind: app_set_title, target: MAIN_WINDOW, operand: caption}
  - {name: loop, kind: var_compare, target: one, operand: one, option: 0, text: loop}
)");
  // Actions that share a name form one run, played in file order, and on_open and on_close name
  // the runs for start and close. The compare with option -1 jumps back to step while count is
  // below limit.
  ASSERT_EQ(Run("build " + Path("app.yaml") + " -o " + Path("app.dat")).status, 0);
  Result r = Run("run " + Path("app.dat") + " --event step --event quit --event step --vars");
  ASSERT_EQ(r.status, 0) << r.err;
  // start sets count to 1; step adds until the jump stops at 3 (total 2.5
  // twice), then shows the box; quit closes, runs bye, and the last
  // step never runs.
  EXPECT_EQ(r.out,
            "message box information \"Done\" \"5\"\n"
            "title \"Done\"\n"
            "caption = Done\n"
            "msg = 5\n"
            "count = 003\n"
            "one = 1\n"
            "limit = 3\n"
            "price = $     2.50\n"
            "total = 5\n");

  // loop compares `one` with itself, so its jump is taken each time and only the step limit ends
  // the run. That has its own status, 3, to tell it from an error.
  r = Run("run " + Path("app.dat") + " --no-open --event loop --max-steps 50");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("stopped after 50 posted names"), std::string::npos) << r.out;

  r = Run("run " + Path("app.dat") + " --trace --no-open --event quit");
  EXPECT_EQ(r.status, 0);
  // Actions are numbered from 0 across the whole file: start is 0, the six of step are 1 to 6, and
  // quit is 7.
  EXPECT_NE(r.err.find("run quit\n  action 7 app_close_app"), std::string::npos) << r.err;

  EXPECT_EQ(Run("dump " + Path("app.dat") + " --vars").status, 2);  // an option of run only
}

// The engine decides whether there is anything to print; the console asks
// the printer dialog of each print as the player does, in the same line.
TEST_F(ToolCli, RunAsksThePrinterDialogOfEachPrint) {
  Write(dir_ / "app.yaml", R"(
header: {title: Print}
text_vars: [{name: T, capacity: 80, text: "one\r\ntwo\r\nthree"}]
controls:
  - {name: L, form_name: MAIN_WINDOW, kind: list_box, content: items.txt, visible: 1}
  - {name: EMPTY, form_name: MAIN_WINDOW, kind: list_box, visible: 1}
  - {name: ED, form_name: MAIN_WINDOW, kind: edit, content: T, option1: 1, visible: 1}
actions:
  - {name: p, kind: list_print, target: L}
  - {name: p, kind: list_print, target: EMPTY}
  - {name: p, kind: edit_print, target: ED}
)");
  // Gives the list L two items, while EMPTY names no content and so has nothing to print.
  Write(dir_ / "items.txt", "a\r\nb\r\n");
  Write(dir_ / "SS01.INI", "Data=app.dat\r\n");
  ASSERT_EQ(Run("build " + Path("app.yaml") + " -o " + Path("app.dat")).status, 0);
  Result r = Run("run " + dir_.string() + " --event p");
  ASSERT_EQ(r.status, 0) << r.err;
  // One joined string fixes the order too: the empty list gets its message box between the two
  // printer dialogs and no dialog of its own. A cancelled dialog does not stop the actions after
  // it.
  EXPECT_NE(r.out.find("printer dialog \"ListBox-Text\" -> cancelled\n"
                       "message box exclamation \"NO INFORMATION\" \"Nothing to print\"\n"
                       "printer dialog \"Edit-Text\" -> cancelled\n"),
            std::string::npos)
      << r.out;
}

TEST_F(ToolCli, RunOpensTheControlsOfTheFormsOpenAtStartOnly) {
  // The main form's controls, its windows' and those of the windows nested
  // in them are open; a dialog's open only with the dialog, and a window
  // owned by a nested window never opens.
  Write(dir_ / "app.yaml", R"(
windows:
  - {name: W, owner_name: MAIN_WINDOW}
  - {name: N, owner_name: W}
  - {name: DEEP, owner_name: N}
dialogs: [{name: D}]
controls:
  - {name: in_main, form_name: MAIN_WINDOW, kind: label}
  - {name: in_dialog, form_name: D, kind: label}
  - {name: in_window, form_name: W, kind: label}
  - {name: in_nested, form_name: N, kind: label}
  - {name: in_deep, form_name: DEEP, kind: label}
)");
  // W is owned by the main form and N by W, so both are open; DEEP, owned by N, is one level too
  // far.
  ASSERT_EQ(Run("build " + Path("app.yaml") + " -o " + Path("app.dat")).status, 0);
  Result r = Run("run " + Path("app.dat") + " --controls");
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole output is compared, so a line for in_dialog or in_deep would fail the test.
  EXPECT_EQ(r.out, "control in_main \"\"\ncontrol in_window \"\"\ncontrol in_nested \"\"\n");
}

TEST_F(ToolCli, RunShowsAndHidesOnlyTheWindowsThatAreOpen) {
  Write(dir_ / "app.yaml", R"(
header: {on_open: start}
windows:
  - {name: W, owner_name: MAIN_WINDOW}
  - {name: SHUT, owner_name: D}
dialogs: [{name: D}]
actions:
  - {name: start, kind: app_hide_window, target: W}
  - {name: start, kind: app_hide_window, target: SHUT}
)");
  ASSERT_EQ(Run("build " + Path("app.yaml") + " -o " + Path("app.dat")).status, 0);
  Result r = Run("run " + Path("app.dat"));
  ASSERT_EQ(r.status, 0) << r.err;
  // SHUT belongs to a dialog that this run does not open, so hiding it leaves no line and is no
  // error.
  EXPECT_EQ(r.out, "hide window W\n");
}

TEST_F(ToolCli, RunWorksADatabaseThroughItsControls) {
  Write(dir_ / "PEOPLE.REC", "who\nage\n\n");
  Write(dir_ / "PEOPLE.DBS", "");
  Write(dir_ / "app.yaml", R"(
header: {on_open: start}
text_vars: [{name: who, capacity: 8}]
int_vars: [{name: age, width: 3}, {name: RECORD_NUMBER}, {name: n}, {name: sum}, {name: one, value: 1}]
databases: [{name: PEOPLE, record_size: 12}]
controls:
  - {name: list, form_name: MAIN_WINDOW, kind: list_box}
  - {name: more, form_name: MAIN_WINDOW, kind: push_button, click_name: add_more}
string_vars: [{name: ann, text: Ann}, {name: bob, text: Bob}, {name: cy, text: Cy}, {name: want, text: Bob},
              {name: a30, text: "30"}, {name: a25, text: "25"}, {name: a41, text: "41"}]
actions:
  - {name: start, kind: db_open, target: PEOPLE}
  - {name: start, kind: var_copy_text, target: ann, operand: who}
  - {name: start, kind: var_text_to_number, target: a30, operand: age}
  - {name: start, kind: db_add, target: PEOPLE, operand: list}
  - {name: start, kind: var_copy_text, target: bob, operand: who}
  - {name: start, kind: var_text_to_number, target: a25, operand: age}
  - {name: start, kind: db_add, target: PEOPLE, operand: list}
  - {name: start, kind: button_click, target: more}
  - {name: add_more, kind: var_copy_text, target: cy, operand: who}
  - {name: add_more, kind: var_text_to_number, target: a41, operand: age}
  - {name: add_more, kind: db_add, target: PEOPLE, operand: list}
  - {name: add_more, kind: db_count, target: PEOPLE, operand: n}
  - {name: add_more, kind: db_total, target: PEOPLE, text: sum}
  - {name: add_more, kind: db_find, target: PEOPLE, operand: want, text: who}
  - {name: add_more, kind: db_close, target: PEOPLE}
  - {name: again, kind: db_open, target: PEOPLE}
  - {name: again, kind: db_go_to, target: PEOPLE, operand: one}
  - {name: again, kind: db_show, target: PEOPLE}
  - {name: again, kind: db_fill_list, target: PEOPLE, operand: list, text: who, option: 0}
)");
  // The record size of 12 is made up of 8 bytes for `who`, its capacity, and 4 for the integer
  // `age`.
  ASSERT_EQ(Run("build " + Path("app.yaml") + " -o " + Path("app.dat")).status, 0);
  Result r = Run("run " + Path("app.dat") + " --vars --controls");
  ASSERT_EQ(r.status, 0) << r.err;
  // The click on "more" runs after start; find shows Bob; close writes all three.
  EXPECT_NE(r.out.find("who = Bob\nage =  25\nRECORD_NUMBER = 1\nn = 3\nsum = 96\n"),
            std::string::npos)
      << r.out;
  // A row puts the fields side by side at their widths: 8 columns for the name and 3 for the age,
  // so "Ann" is followed by 5 + 1 spaces before 30.
  EXPECT_NE(
      r.out.find("control list \"\" items [\"Ann      30\", \"Bob      25\", \"Cy       41\"]"),
      std::string::npos)
      << r.out;
  // Three records of 12 bytes make 36: the name filled up with zeros to 8, then the age as a
  // little-endian integer. The explicit length keeps the zero bytes in the expected string.
  EXPECT_EQ(
      Read(dir_ / "PEOPLE.DBS"),
      std::string("Ann\0\0\0\0\0\x1e\0\0\0Bob\0\0\0\0\0\x19\0\0\0Cy\0\0\0\0\0\0\x29\0\0\0", 36));

  // Opened again, the file's records come back; the list shows one field.
  r = Run("run " + Path("app.dat") + " --no-open --event again --vars --controls");
  ASSERT_EQ(r.status, 0) << r.err;
  // The fill names `who` as its field, so the ages are missing from the rows this time.
  EXPECT_NE(r.out.find("control list \"\" items [\"Ann\", \"Bob\", \"Cy\"]"), std::string::npos)
      << r.out;
  // This is a new process, so the values can only come from the file. Going to record 1 shows Ann,
  // whose RECORD_NUMBER is 0: the action counts from 1 and the variable from 0.
  EXPECT_NE(r.out.find("who = Ann\nage =  30\nRECORD_NUMBER = 0\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace korset::tool
