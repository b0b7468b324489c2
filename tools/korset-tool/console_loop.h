// SPDX-License-Identifier: MIT
#pragma once

// The console's message loop: the session runs what the application
// posted, first in, first out, until nothing is left or the application
// closed; the console's windows go as the player's do when it closes.

#include <iosfwd>

#include "session/session.h"

namespace korset::tool {

class ConsoleHost;

/// Thrown when the posted names pass the step limit.
struct Runaway {};

/// The main child, for which clicks, menus and posted names run.
inline constexpr WindowHandle kConsoleMainChild = 1;

class ConsoleLoop final : SessionDesktop {
 public:
  ConsoleLoop(Player& player, ConsoleHost& host, long max_steps, std::ostream& out)
      : session_(player, kConsoleMainChild), host_(host), max_steps_(max_steps), out_(out) {}

  /// Runs the posted names; false once the application has closed. Throws
  /// Runaway past the step limit.
  bool Drain();
  bool closed() { return session_.player().closed(); }

 private:
  void CloseMainWindow() override;
  bool WindowExists(WindowHandle) override { return true; }
  void DestroyControls() override;
  void DestroyWindows() override;
  void DestroyDialogs() override;

  Session session_;
  ConsoleHost& host_;
  long max_steps_;
  std::ostream& out_;
  long steps_ = 0;
};

}  // namespace korset::tool
