// SPDX-License-Identifier: MIT
#pragma once

// One creator per control kind: each makes the kind's widget with its
// creation-time styles and content, bound to the record, or returns null.

#include "appfile/records.h"

namespace korset::ui {

class Form;
class ControlBase;

ControlBase* CreateLabel(Form& form, ControlRec& c);
ControlBase* CreateEdit(Form& form, ControlRec& c);
ControlBase* CreatePushButton(Form& form, ControlRec& c);
ControlBase* CreateRadioButton(Form& form, ControlRec& c);
ControlBase* CreateListBox(Form& form, ControlRec& c);
ControlBase* CreateComboBox(Form& form, ControlRec& c);
ControlBase* CreateCheckBox(Form& form, ControlRec& c);
ControlBase* CreateBitmapControl(Form& form, ControlRec& c);
ControlBase* CreateRichEdit(Form& form, ControlRec& c);
ControlBase* CreateMarquee(Form& form, ControlRec& c);
ControlBase* CreateAnimation(Form& form, ControlRec& c);
ControlBase* CreateWebBrowser(Form& form, ControlRec& c);

}  // namespace korset::ui
