// SPDX-License-Identifier: MIT
#pragma once

// The console's message loop: runs what the actions posted, first in,
// first out, until nothing is left or the application closed.

#include <iosfwd>

namespace korset {
class Player;
}

namespace korset::tool {

class ConsoleHost;

/// Thrown when the posted names pass the step limit.
struct Runaway {};

/// The main child, for which clicks, menus and posted names run.
inline constexpr int kConsoleMainChild = 1;

class ConsoleLoop {
 public:
  ConsoleLoop(Player& player, ConsoleHost& host, long max_steps, std::ostream& out)
      : player_(player), host_(host), max_steps_(max_steps), out_(out) {}

  /// Runs the posted names; false once the application has closed. Throws
  /// Runaway past the step limit.
  bool Drain();
  bool closed() const { return closed_; }

 private:
  Player& player_;
  ConsoleHost& host_;
  long max_steps_;
  std::ostream& out_;
  long steps_ = 0;
  bool closed_ = false;
};

}  // namespace korset::tool
