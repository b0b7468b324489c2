// SPDX-License-Identifier: MIT
// korset-tool run: an application's logic without a desktop.

#include <iostream>

#include "actions/dispatcher.h"
#include "actions/player.h"
#include "appfile/named_values.h"
#include "cli.h"
#include "console_host.h"

namespace korset::tool {
namespace {

constexpr int kExitRunaway = 3;

/// Thrown when the posted names pass --max-steps.
struct Runaway {};

/// The main child, for which clicks and posted names run.
constexpr WindowHandle kMainChild = 1;

// Runs what the actions posted, first in, first out. False when the
// application closed.
bool Drain(Player& player, ConsoleHost& host, long& steps, const CommandLine& cl,
           std::ostream& out) {
  while (!host.posted().empty()) {
    if (++steps > cl.max_steps) {
      out << "stopped after " << cl.max_steps << " posted names (see --max-steps)\n";
      throw Runaway{};
    }
    ConsoleHost::Posted next = std::move(host.posted().front());
    host.posted().pop_front();
    if (next.close) {
      // Closing cannot be refused: the close name runs, then nothing more.
      const std::string on_close = player.app().header.on_close;
      if (!on_close.empty()) RunNamed(player, kMainChild, on_close);
      out << "closed\n";
      host.posted().clear();
      return false;
    }
    RunNamed(player, host.FocusWindow(), next.name);
  }
  return true;
}

void PrintVariables(Player& player, std::ostream& out) {
  const Application& app = player.app();
  const Codec& codec = player.codec();
  auto print = [&](const std::string& name) {
    GetValue(player, name);
    out << codec.ToUtf8(name) << " = " << codec.ToUtf8(player.values().scratch) << "\n";
  };
  for (const auto& v : app.string_vars) print(v.name);
  for (const auto& v : app.text_vars) print(v.name);
  for (const auto& v : app.int_vars) print(v.name);
  for (const auto& v : app.number_vars) print(v.name);
}

}  // namespace

int RunRun(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool run APPFILE|APPDIR [--event NAME]... [--vars] [--controls]\n"
           "                       [--trace] [--no-open] [--max-steps N] [--codepage CP]\n\n"
           "Runs an application's logic on the console. The application directory is\n"
           "the file's directory. The header's on-open name runs first (unless\n"
           "--no-open), then each --event NAME in order, each as a click would: a\n"
           "dialog of that name opens, else a message box of that name shows, else its\n"
           "actions run. Names that actions post run afterwards, first in, first out.\n\n"
           "Every call to the desktop is printed as one line; message boxes are\n"
           "answered OK and file dialogs cancelled. Every control has a console window,\n"
           "as if all forms were open: it keeps its text, items and state, and a click\n"
           "on it runs its click name.\n\n"
           "  --vars          print every variable at the end\n"
           "  --controls      print every control at the end\n"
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
  if (!LoadGiven(cl.positional[0], cl.codec, false, app, app_file, err)) return kExitFailure;
  std::filesystem::path app_dir = app_file.parent_path();
  if (app_dir.empty()) app_dir = ".";

  ConsoleHost host(out, cl.codec);
  Player player(std::move(app), app_dir, host, cl.codec);
  host.Attach(player.app());
  host.OpenControls(player);
  if (cl.trace) player.SetTrace([&err](const std::string& line) { err << line << "\n"; });

  long steps = 0;
  try {
    bool open = true;
    const std::string on_open = player.app().header.on_open;
    if (!cl.no_open && !on_open.empty()) {
      RunNamed(player, kMainChild, on_open);
      open = Drain(player, host, steps, cl, out);
    }
    for (const std::string& event : cl.events) {
      if (!open) break;
      std::optional<std::string> name = cl.codec.FromUtf8(event);
      if (!name) {
        err << "korset-tool run: event name '" << event << "' cannot be written in "
            << cl.codec.name() << "\n";
        return kExitFailure;
      }
      RunNamed(player, kMainChild, *name);
      open = Drain(player, host, steps, cl, out);
    }
  } catch (const Runaway&) {
    if (cl.vars) PrintVariables(player, out);
    if (cl.controls) host.PrintControls(player);
    return kExitRunaway;
  }
  if (cl.vars) PrintVariables(player, out);
  if (cl.controls) host.PrintControls(player);
  return kExitOk;
}

}  // namespace korset::tool
