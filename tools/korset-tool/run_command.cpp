// SPDX-License-Identifier: MIT
// korset-tool run: an application's logic without a desktop.

#include <ctime>
#include <iostream>

#include "actions/control_creation.h"
#include "actions/dispatcher.h"
#include "actions/player.h"
#include "appfile/named_values.h"
#include "cli.h"
#include "console_host.h"
#include "session/session.h"

namespace korset::tool {
namespace {

constexpr int kExitRunaway = 3;

/// Thrown when the posted names pass --max-steps.
struct Runaway {};

/// The main child, for which clicks and posted names run.
constexpr WindowHandle kMainChild = 1;

// The console's windows go as the player's do when the application closes.
class ConsoleDesktop final : public SessionDesktop {
 public:
  ConsoleDesktop(Session& session, ConsoleHost& host, std::ostream& out)
      : session_(session), host_(host), out_(out) {}
  void CloseMainWindow() override {
    session_.Close(*this);
    out_ << "closed\n";
  }
  bool WindowExists(WindowHandle) override { return true; }
  void DestroyControls() override { host_.DestroyControls(); }
  void DestroyWindows() override { host_.DestroyWindows(); }
  void DestroyDialogs() override { host_.DestroyDialogs(); }

 private:
  Session& session_;
  ConsoleHost& host_;
  std::ostream& out_;
};

// Runs what the application posted, first in, first out. False when the
// application closed.
bool Drain(Session& session, ConsoleDesktop& desktop, long& steps, const CommandLine& cl,
           std::ostream& out) {
  while (!session.player().posted().waiting().empty()) {
    if (++steps > cl.max_steps) {
      out << "stopped after " << cl.max_steps << " posted names (see --max-steps)\n";
      throw Runaway{};
    }
    session.RunPosted(desktop);
  }
  return !session.player().closed();
}

// Today's date as date labels show it, from the local clock.
std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return MakeDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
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
    out << "Usage: korset-tool run APPFILE|APPDIR [--event NAME]... [--right-click LISTBOX]...\n"
           "                       [--vars] [--controls] [--trace] [--no-open] [--max-steps N]\n"
           "                       [--codepage CP]\n\n"
           "Runs an application's logic on the console. The application directory is\n"
           "the file's directory. The header's on-open name runs first (unless\n"
           "--no-open), then each --event NAME and --right-click LISTBOX in the order\n"
           "given. An event runs as a click would: a dialog of that name opens, else a\n"
           "message box of that name shows, else its actions run. A right click runs\n"
           "the list box's right-button event. Names that actions post run afterwards,\n"
           "first in, first out.\n\n"
           "Every call to the desktop is printed as one line; message boxes are\n"
           "answered OK and file dialogs cancelled. The forms open as the player opens\n"
           "them: each control of an open form has a console window that keeps its\n"
           "text, items and state, and a click on it applies the click's rules and\n"
           "runs its click name. Dialogs open with their controls and run their\n"
           "opening and closing names; nobody waits on a modal one.\n\n"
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
  if (!LoadGiven(cl.positional[0], cl.codec, false, app, app_file, err)) return kExitFailure;
  std::filesystem::path app_dir = app_file.parent_path();
  if (app_dir.empty()) app_dir = ".";

  ConsoleHost host(out, cl.codec);
  Player player(std::move(app), app_dir, host, cl.codec);
  host.Attach(player);
  host.OpenMainWindow(player, Today());
  if (cl.trace) player.SetTrace([&err](const std::string& line) { err << line << "\n"; });

  Session session(player, kMainChild);
  ConsoleDesktop desktop(session, host, out);
  long steps = 0;
  try {
    bool open = true;
    const std::string on_open = player.app().header.on_open;
    if (!cl.no_open && !on_open.empty()) {
      RunNamed(player, kMainChild, on_open);
      open = Drain(session, desktop, steps, cl, out);
    }
    for (const CommandLine::RunEvent& event : cl.events) {
      if (!open) break;
      std::optional<std::string> name = cl.codec.FromUtf8(event.name);
      if (!name) {
        err << "korset-tool run: " << (event.right_click ? "control" : "event") << " name '"
            << event.name << "' cannot be written in " << cl.codec.name() << "\n";
        return kExitFailure;
      }
      if (!event.right_click) {
        RunNamed(player, kMainChild, *name);
      } else if (!host.RightClick(player, *name)) {
        err << "korset-tool run: no list box named '" << event.name << "'\n";
        return kExitFailure;
      }
      open = Drain(session, desktop, steps, cl, out);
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
