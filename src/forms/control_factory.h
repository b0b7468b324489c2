// SPDX-License-Identifier: MIT
#pragma once

// Creating a control's window on its form: the class, styles, text, font,
// tooltip and first content of each kind.

#include "appfile/records.h"

namespace korset {
class ItemFileCache;
}

namespace korset::ui {

class Form;
class ControlBase;

/// Creates the window of `c` on `form`; false (after error box 7) when the
/// kind has no window class.
/// Item files come from `item_files` when given (one read per form).
bool CreateControl(Form& form, ControlRec& c, ItemFileCache* item_files = nullptr);

/// The first text of a control that shows a value: today's date for a date
/// field, else the value of its `content`.
std::string InitialText(Form& form, const ControlRec& c);

}  // namespace korset::ui
