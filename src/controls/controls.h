// SPDX-License-Identifier: MIT
#pragma once

// One creator per control kind: each makes the kind's widget with its
// creation-time styles and content, bound to the record, or returns null.

#include "appfile/records.h"

namespace korset::ui {

class ControlSurface;
class ControlBase;

ControlBase* CreateLabel(ControlSurface& form, ControlRec& c);
ControlBase* CreateEdit(ControlSurface& form, ControlRec& c);
ControlBase* CreatePushButton(ControlSurface& form, ControlRec& c);
ControlBase* CreateRadioButton(ControlSurface& form, ControlRec& c);
ControlBase* CreateListBox(ControlSurface& form, ControlRec& c);
ControlBase* CreateComboBox(ControlSurface& form, ControlRec& c);
ControlBase* CreateCheckBox(ControlSurface& form, ControlRec& c);
ControlBase* CreateBitmapControl(ControlSurface& form, ControlRec& c);
ControlBase* CreateRichEdit(ControlSurface& form, ControlRec& c);
ControlBase* CreateMarquee(ControlSurface& form, ControlRec& c);
ControlBase* CreateAnimation(ControlSurface& form, ControlRec& c);
ControlBase* CreateWebBrowser(ControlSurface& form, ControlRec& c);

}  // namespace korset::ui
