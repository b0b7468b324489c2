// SPDX-License-Identifier: MIT
// korset-tool run: an application's logic without a desktop.

#include <ctime>
#include <iostream>

#include "actions/date_text.h"
#include "actions/dispatcher.h"
#include "appfile/named_values.h"
#include "cli.h"
#include "console_host.h"
#include "console_loop.h"
#include "console_script_host.h"
#include "script/script_runner.h"
#include "state/player.h"

namespace korset::tool {
namespace {

// Runs an application's logic on the console. RunRun loads the application, joins a Player to a
// ConsoleHost and opens the main window, then runs the on-open name, the events from the command
// line and the script, in that order. After each of these steps ConsoleLoop drains the names that
// actions have posted, and once it reports a close the remaining steps are skipped. Variables and
// controls are printed at the end on request, also when a Runaway cut the run short, which gives
// this exit status.
constexpr int kExitRunaway = 3;

// Today's date as date labels show it, from the local clock.
std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 means
  // January 2024.
  return MakeDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void PrintVariables(Player& player, std::ostream& out) {
  const Application& app = player.app();
  const Codec& codec = player.codec();
  auto print = [&](const std::string& name) {
    // GetValue leaves its result in the player's scratch value, so it must be read before the next
    // call. Names and values are in the application's code page and are converted for the console.
    GetValue(player, name);
    out << codec.ToUtf8(name) << " = " << codec.ToUtf8(player.values().scratch) << "\n";
  };
  for (const auto& v : app.string_vars) print(v.name);
  for (const auto& v : app.text_vars) print(v.name);
  for (const auto& v : app.int_vars) print(v.name);
  for (const auto& v : app.number_vars) print(v.name);
}

// Plays the script line by line; each line's posted names run before the
// next. Its exit status: the script runner's.
int PlayScript(Player& player, ConsoleHost& host, ConsoleLoop& loop, const std::string& script,
               std::ostream& out, std::ostream& err) {
  ConsoleScriptHost script_host(player, host, loop);
  ScriptRunner runner(player, script_host, script, out, err);
  // A script that does not load runs no line; the runner already holds the status to return.
  if (!runner.Load("korset-tool run")) return runner.ExitStatus();
  while (std::optional<std::vector<std::string>> words = runner.NextLine()) {
    runner.RunLine(*words);
    // Drained after every line so that the next one sees the effects of the names this one posted.
    loop.Drain();
    if (loop.closed()) {
      // The lines after a close are not run, as in the player.
      runner.NoteApplicationClosed();
      break;
    }
    // Tested after the close, so a line that closes the application is noted as a close first.
    if (runner.broken()) break;
  }
  return runner.ExitStatus();
}

}  // namespace

int RunRun(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool run APPFILE|APPDIR [--event NAME]... [--right-click LISTBOX]...\n"
           "                       [--vars] [--controls] [--trace] [--no-open] [--max-steps N]\n"
           "                       [--codepage CP] [--script FILE]\n\n"
           "Runs an application's logic on the console. The application directory is\n"
           "the file's directory. The header's on-open name runs first (unless\n"
           "--no-open), then each --event NAME and --right-click LISTBOX in the order\n"
           "given. An event runs as a click would: a dialog of that name opens, else a\n"
           "message box of that name shows, else its actions run. A right click runs\n"
           "the list box's right-button event. Names that actions post run afterwards,\n"
           "first in, first out.\n\n"
           "Every call to the desktop is printed as one line (with --script, only the\n"
           "lines the player prints); message boxes are\n"
           "answered OK, file and printer dialogs cancelled (a script's answers\n"
           "answer them, but a print writes no file). The forms open as the player opens\n"
           "them: each control of an open form has a console window that keeps its\n"
           "text, items and state, and a click on it applies the click's rules and\n"
           "runs its click name. Dialogs open with their controls and run their\n"
           "opening and closing names; nobody waits on a modal one.\n\n"
           "  --script FILE   then play FILE, a script as the player plays it (see the\n"
           "                  README); a line that needs a display stops it (exit status\n"
           "                  2; 1 when an expectation failed)\n"
           "  --vars          print every variable at the end\n"
           "  --controls      print every control of an open form at the end\n"
           "  --trace         print each name run and each action executed (stderr)\n"
           "  --max-steps N   stop after N posted names (default 100000), so that an\n"
           "                  endless jump loop ends (exit status 3)\n";
    return kExitOk;
  }
  if (cl.positional.size() != 1) {
    err << "korset-tool run: "
        << (cl.positional.empty() ? "missing the input" : "too many arguments")
        << " (see korset-tool run --help)\n";
    return kExitFailure;
  }
  Application app;
  std::filesystem::path app_file;
  // Raw bytes are not kept, since they serve to build the same file again and a run writes no
  // application file.
  if (!LoadGiven(cl.positional[0], cl.codec, false, app, app_file, err)) return kExitFailure;
  std::filesystem::path app_dir = app_file.parent_path();
  // A bare file name has no parent path; the application directory is then the current one.
  if (app_dir.empty()) app_dir = ".";

  ConsoleHost host(out, cl.codec);
  // A script run prints what the player prints, line for line.
  if (cl.script) host.PrintPlayersLinesOnly();
  // The application moves into the player; from here on it is reached through player.app().
  Player player(std::move(app), app_dir, host, cl.codec);
  host.Attach(player);
  host.OpenMainWindow(player, Today());
  // Set after the main window has opened, so the trace starts with the on-open name.
  if (cl.trace) player.SetTrace([&err](const std::string& line) { err << line << "\n"; });

  ConsoleLoop loop(player, host, cl.max_steps, out);
  int status = kExitOk;
  try {
    bool open = true;
    const std::string on_open = player.app().header.on_open;
    if (!cl.no_open && !on_open.empty()) {
      RunNamed(player, kConsoleMainChild, on_open);
      // A false result means that the application has closed, and neither events nor the script
      // run after that.
      open = loop.Drain();
    }
    for (const CommandLine::RunEvent& event : cl.events) {
      if (!open) break;
      // Arguments arrive as UTF-8 while names are compared in the application's code page. A name
      // with a character that the code page lacks cannot match and ends the command.
      std::optional<std::string> name = cl.codec.FromUtf8(event.name);
      if (!name) {
        err << "korset-tool run: " << (event.right_click ? "control" : "event") << " name '"
            << event.name << "' cannot be written in " << cl.codec.name() << "\n";
        return kExitFailure;
      }
      if (!event.right_click) {
        RunNamed(player, kConsoleMainChild, *name);
      } else if (!host.RightClick(player, *name)) {
        // Returns at once, so --vars and --controls print nothing in this case.
        err << "korset-tool run: no list box named '" << event.name << "'\n";
        return kExitFailure;
      }
      open = loop.Drain();
    }
    // Without a script, or when the application closed earlier, the status stays at success.
    if (cl.script && open) status = PlayScript(player, host, loop, *cl.script, out, err);
  } catch (const Runaway&) {
    // The state reached so far is still printed, which helps to find the names that keep posting
    // each other.
    if (cl.vars) PrintVariables(player, out);
    if (cl.controls) host.PrintControls(player);
    return kExitRunaway;
  }
  if (cl.vars) PrintVariables(player, out);
  if (cl.controls) host.PrintControls(player);
  return status;
}

}  // namespace korset::tool
