// SPDX-License-Identifier: MIT
// The player's command line: every option in both GNU forms, Qt's own
// options handed on, and the mistakes a user makes.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "script/script_reference.h"

namespace korset::ui {
namespace {

using Then = CommandLine::Then;

// Splits on white space the way a simple shell would, without quoting: an empty line gives no
// arguments, and no case can hold an argument that is empty or has a space in it.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The options a line sets, written back in one canonical order.
std::string Summary(const Options& o) {
  // The order is fixed here, not by the line, so "--script run.txt dir" reads "app=dir
  // script=run.txt". An option at its default adds nothing, which is why pixel followed by smooth
  // expects an empty summary. scale and scale_fit are written independently: "--scale=fit --scale
  // 2" giving only "scale=2" also proves that the number cleared the fit.
  std::string s;
  if (o.app_path) s += "app=" + o.app_path->string() + " ";
  if (o.headless) s += "headless ";
  if (o.script) s += "script=" + o.script->string() + " ";
  if (o.trace) s += "trace ";
  if (o.fullscreen) s += "fullscreen ";
  if (o.scale != 1) s += "scale=" + std::to_string(o.scale) + " ";
  if (o.scale_fit) s += "scale=fit ";
  if (o.scale_filter == ScaleFilter::Pixel) s += "pixel ";
  if (o.codec.name() != Codec().name()) s += "codepage=" + std::string(o.codec.name()) + " ";
  // Each argument gets its own "qt" prefix, so the summary shows how they were split:
  // "-platform=xcb" must arrive as two arguments, "qt-platform qtxcb".
  for (const std::string& a : o.qt_arguments) s += "qt" + a + " ";
  // Every part ends in a space. pop_back() on an empty string is undefined, hence the check.
  if (!s.empty()) s.pop_back();
  return s;
}

TEST(CommandLine, EveryOptionInBothForms) {
  struct Case {
    const char* line;
    const char* options;
  } cases[] = {
      {"", ""},
      {"game", "app=game"},
      {"--headless --trace --fullscreen", "headless trace fullscreen"},
      {"--script run.txt dir", "app=dir script=run.txt"},
      {"--script=run.txt dir", "app=dir script=run.txt"},
      {"--codepage windows-1251", "codepage=windows-1251"},
      {"--codepage=windows-1250", "codepage=windows-1250"},
      {"--scale 3", "scale=3"},
      {"--scale=2 --scale-filter=pixel", "scale=2 pixel"},
      {"--scale-filter pixel --scale-filter smooth", ""},
      {"--scale 8", "scale=8"},
      {"--scale fit", "scale=fit"},
      {"--scale=fit --scale 2", "scale=2"},  // the last one counts
      {"-platform offscreen", "qt-platform qtoffscreen"},
      {"-platform=xcb -style fusion", "qt-platform qtxcb qt-style qtfusion"},
      {"--style=windows app", "app=app qt-style qtwindows"},
      {"-- --headless", "app=--headless"},  // a folder that looks like an option
      {"-", "app=-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CommandLine line = ParseCommandLine(Words(c.line));
    // The error text is printed on failure, as it tells why a line that should run was refused.
    EXPECT_EQ(line.then, Then::Run) << line.error;
    EXPECT_EQ(Summary(line.options), c.options);
  }
}

// An unknown option makes a line fail on its own, but after --help it must not: the request for
// help is answered first. "dir --version" shows that an application given earlier does not get in
// the way.
TEST(CommandLine, HelpAndVersionWinOverWhatFollows) {
  EXPECT_EQ(ParseCommandLine(Words("--help --nonsense")).then, Then::Help);
  EXPECT_EQ(ParseCommandLine(Words("-h")).then, Then::Help);
  EXPECT_EQ(ParseCommandLine(Words("dir --version")).then, Then::Version);
  // The help lists every option the parser knows.
  for (const char* option : {"--headless", "--script", "--trace", "--codepage", "--fullscreen",
                             "--scale N", "--scale fit", "F11", "--scale-filter", "-platform",
                             "-style", "--help", "--version", "Ctrl+Shift+F1", "Exit status"})
    EXPECT_NE(UsageText().find(option), std::string_view::npos) << option;
  // and the script commands, from the one table of them.
  EXPECT_NE(UsageText().find(ScriptCommandsUsage()), std::string_view::npos);
}

TEST(CommandLine, MistakesAreOneLineEach) {
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"--script", "--script needs a script file (see korset --help)"},
      {"--script=", "--script needs a script file (see korset --help)"},
      {"--codepage", "--codepage needs a code page (see korset --help)"},
      {"--codepage=klingon", "unknown code page 'klingon' (known: "},
      {"--scale 0", "--scale takes a whole number from 1 to 8 or fit, not '0'"},
      {"--scale 9", "--scale takes a whole number from 1 to 8 or fit, not '9'"},
      {"--scale=2x", "--scale takes a whole number from 1 to 8 or fit, not '2x'"},
      {"--scale", "--scale needs a number (see korset --help)"},
      {"--scale=Fit", "--scale takes a whole number from 1 to 8 or fit, not 'Fit'"},
      {"--scale-filter=blur", "--scale-filter takes smooth or pixel, not 'blur'"},
      {"--headless=yes", "--headless takes no value"},
      {"-platform", "-platform needs a name (see korset --help)"},
      {"--style=", "--style needs a name (see korset --help)"},
      {"--frobnicate", "unknown option --frobnicate (see korset --help)"},
      {"-x", "unknown option -x (see korset --help)"},
      {"one two", "one application only (see korset --help)"},
  };
  // The expected text is only the start of the message, so the code page case can stop at "(known:
  // " and need not repeat the list that follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CommandLine line = ParseCommandLine(Words(c.line));
    EXPECT_EQ(line.then, Then::Fail);
    EXPECT_TRUE(line.error.starts_with(c.error)) << line.error;
    // The prefix check above would miss a line break further on, so the whole message is searched
    // for one.
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace korset::ui
