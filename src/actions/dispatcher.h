// SPDX-License-Identifier: MIT
#pragma once

// Running event names: every action of a name in file order, and the rule
// that turns a name into a dialog, a message box or actions.
//
// With a host that answers later (Host::AnswersLater) a run that reaches a
// box or a question waits without blocking: it returns, and goes on from
// where it stood once the user has answered (state/ask_user.h). Meanwhile
// other runs may start and end. A run that waits inside an action of
// another run makes that run wait after the action, as the blocking host's
// nested loop would.

#include <functional>
#include <string_view>

#include "state/player.h"

namespace korset {

/// Runs every action named `event` (cut to 31 characters) in file order,
/// until one ends the run. Runs may nest; each keeps its own position.
/// A run that would nest deeper than kMaxRunDepth does not start: a line
/// on standard error names it, and the runs around it go on (nesting.h).
/// Returns the wait that ends when the run does, or 0 when it has ended.
WaitId RunActions(Player& p, std::string_view event);

/// The rule of clicks and posted names: open the dialog of that name, else
/// show the message box of that name, else run the actions of that name.
/// One level of nesting, whichever it turns out to be (a dialog's opening
/// name runs one level deeper), with RunActions' bound. Returns the wait
/// for what it left waiting (its box, its run), or 0.
WaitId RunNamed(Player& p, WindowHandle owner, std::string_view name);

/// Does `step`, and returns the wait for the boxes and runs it left
/// waiting, or 0 when it left none; an action around it waits for them too.
WaitId WaitsOf(Player& p, const std::function<void()>& step);

/// `then` runs once `wait` has ended: at once when it is 0.
void AfterWait(Player& p, WaitId wait, std::function<void()> then);

}  // namespace korset
