// SPDX-License-Identifier: MIT
#pragma once

// The console's message loop: the session runs what the application
// posted, first in, first out, until nothing is left or the application
// closed; the console's windows go as the player's do when it closes.

#include <array>
#include <functional>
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
  /// Lets `ms` milliseconds pass on the console's own clock, without
  /// sleeping: the session's timers tick as often as their periods fit, in
  /// the order they fall due, each tick followed by what it posted. Stops
  /// early once `done` (when given) is true, before the first tick or after
  /// any.
  void Wait(int ms, const std::function<bool()>& done = {});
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
  long long now_ms_ = 0;  ///< the console's clock, from the start
  /// When each of kSessionTimers ticks next.
  std::array<long long, kSessionTimers.size()> next_tick_ms_ = [] {
    std::array<long long, kSessionTimers.size()> first{};
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = kSessionTimers[i].period_ms;
    return first;
  }();
};

}  // namespace korset::tool
