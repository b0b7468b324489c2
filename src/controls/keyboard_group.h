// SPDX-License-Identifier: MIT
#pragma once

// The arrow keys of a form: they move the focus within a keyboard group, the
// run of controls from one that starts a group (edits, push buttons, check
// boxes and the first radio button of each radio group) up to the next one,
// wrapping within it and skipping hidden and disabled controls.

#include "controls/control_base.h"

namespace korset::ui {

/// Whether `control` starts a keyboard group of its form.
bool StartsKeyboardGroup(const ControlBase& control);

/// For an arrow key, moves the focus from `from` to the next control of its
/// group (Down, Right) or the previous one (Up, Left) and answers true, also
/// when no other control can take it; false for any other key.
bool MoveFocusByArrow(ControlBase& from, int key);

}  // namespace korset::ui
