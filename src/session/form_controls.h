// SPDX-License-Identifier: MIT
#pragma once

// Which controls a form creates when it opens, and in which order: the same
// for every front end, which only makes the window of each.

#include <string_view>

#include "platform/string_table.h"
#include "state/player.h"

namespace korset {

/// What a front end does to give a control its window.
class ControlMaker {
 public:
  /// Makes the window of `c`'s kind on the form being opened and sets
  /// `c.window`; false when it could not.
  virtual bool MakeControlWindow(ControlRec& c) = 0;
  /// `c`'s window holds its first content.
  virtual void ControlMade(ControlRec& c) { (void)c; }

 protected:
  ~ControlMaker() = default;
};

/// Creates the controls of form `form`, in file order: each control of that
/// form without a window gets one, then its first text (FirstText, with
/// `today` for date fields) and its first content (GiveFirstContent, each
/// item file read once). A control whose kind has no window class, or whose
/// window could not be made, shows error box 7 and stays without one.
void CreateFormControls(Player& p, std::string_view form, ControlMaker& maker,
                        std::string_view today);

}  // namespace korset
