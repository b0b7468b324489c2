// SPDX-License-Identifier: MIT
#pragma once

// Runs of names, and dialogs opened from them, nest in one another on the
// stack, and an application can make them nest without end. Each nesting
// has a bound: past it the innermost level does not start, a line on
// standard error says so, and every level around it goes on.

#include <string>
#include <string_view>

namespace korset {

class Player;

/// How deep one kind of nesting is now, and how deep it may go.
class NestingDepth {
 public:
  /// `what` names the nesting in the line that a refused level prints
  /// ("names run", "dialogs opened"); `outcome` what the refused level
  /// did not do ("run", "open").
  constexpr NestingDepth(int bound, std::string_view what, std::string_view outcome)
      : bound_(bound), what_(what), outcome_(outcome) {}

  int depth() const { return depth_; }
  int bound() const { return bound_; }

 private:
  friend class NestedLevel;
  int bound_;
  std::string_view what_;
  std::string_view outcome_;
  int depth_ = 0;
};

/// One level of a nesting for as long as it lives. When the level would go
/// past the bound it is not entered, and a line naming `name` (code-page
/// bytes) says so on standard error and in the trace.
class NestedLevel {
 public:
  NestedLevel(NestingDepth& depth, const Player& p, std::string_view name);
  ~NestedLevel();
  NestedLevel(const NestedLevel&) = delete;
  NestedLevel& operator=(const NestedLevel&) = delete;

  bool entered() const { return entered_; }

 private:
  NestingDepth& depth_;
  bool entered_;
};

}  // namespace korset
