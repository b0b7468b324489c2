// SPDX-License-Identifier: MIT
#pragma once

// Running event names: every action of a name in file order, and the rule
// that turns a name into a dialog, a message box or actions.

#include <string_view>

#include "actions/player.h"

namespace korset {

/// Runs every action named `event` (cut to 31 characters) in file order,
/// until one ends the run. Runs may nest; each keeps its own position.
void RunActions(Player& p, std::string_view event);

/// The rule of clicks and posted names: open the dialog of that name, else
/// show the message box of that name, else run the actions of that name.
void RunNamed(Player& p, WindowHandle owner, std::string_view name);

}  // namespace korset
