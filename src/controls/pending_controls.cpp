// SPDX-License-Identifier: MIT
// Kinds whose window classes are still to come: their creation fails as a
// kind without a class does (error box 7).

#include "controls/controls.h"
#include "controls/marquee_steps.h"

namespace korset::ui {

ControlBase* CreateEdit(Form&, ControlRec&) { return nullptr; }
ControlBase* CreateListBox(Form&, ControlRec&) { return nullptr; }
ControlBase* CreateComboBox(Form&, ControlRec&) { return nullptr; }
ControlBase* CreateRichEdit(Form&, ControlRec&) { return nullptr; }

}  // namespace korset::ui
