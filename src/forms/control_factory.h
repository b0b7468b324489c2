// SPDX-License-Identifier: MIT
#pragma once

// Making a control's window on its form: the class, styles, text, font and
// tooltip of each kind. Which controls a form makes, and their first
// content, are the engine's (session/form_controls.h).

#include "appfile/records.h"

namespace korset::ui {

class Form;
class ControlBase;

/// Makes the window of `c` on `form`, added to the form's controls; null
/// when the kind has no window class.
ControlBase* MakeControl(Form& form, ControlRec& c);

/// Gives a control's new window what its record asks of the form: stored
/// geometry, font, tooltip and accessible name.
void DressControl(Form& form, ControlBase& control);

}  // namespace korset::ui
