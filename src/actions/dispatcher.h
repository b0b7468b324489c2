// SPDX-License-Identifier: MIT
#pragma once

// Running event names: every action of a name in file order, and the rule
// that turns a name into a dialog, a message box or actions.

#include <string_view>

#include "state/player.h"

namespace korset {

/// Runs every action named `event` (cut to 31 characters) in file order,
/// until one ends the run. Runs may nest; each keeps its own position.
/// A run that would nest deeper than kMaxRunDepth does not start: a line
/// on standard error names it, and the runs around it go on (nesting.h).
void RunActions(Player& p, std::string_view event);

/// The rule of clicks and posted names: open the dialog of that name, else
/// show the message box of that name, else run the actions of that name.
/// One level of nesting, whichever it turns out to be (a dialog's opening
/// name runs one level deeper), with RunActions' bound.
void RunNamed(Player& p, WindowHandle owner, std::string_view name);

}  // namespace korset
