// SPDX-License-Identifier: MIT
#pragma once

// What a click on a control does besides raising its name, for every front
// end alike.

#include "state/player.h"

namespace korset {

/// The end of a click on a check box or radio button (nothing for other
/// kinds). With option2 a check box toggles its mark; a radio button checks
/// itself and unchecks every other radio button of its group name, on every
/// open form. The click name is the caller's to post afterwards.
void ApplyClickToMarks(Player& p, ControlRec& c);

/// The right button pressed on list box `c`: nothing is selected any more,
/// and the actions named "<name>_RBTN" run at once, with that name in the
/// scratch text. They may close the list's form: `c.window` may be gone
/// afterwards.
void RightButtonOnList(Player& p, ControlRec& c);

}  // namespace korset
