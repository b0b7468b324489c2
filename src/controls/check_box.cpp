// SPDX-License-Identifier: MIT
#include "controls/check_box.h"

#include "actions/click_rules.h"
#include "controls/controls.h"

namespace korset::ui {

ControlBase* CreateCheckBox(ControlSurface& form, ControlRec& c) {
  return new CheckBox(form, c);
}

CheckBox::CheckBox(ControlSurface& form, ControlRec& record)
    : MarkButton(form, record, QStyle::PE_IndicatorCheckBox) {
  setTristate(true);  // only for showing a third state set from outside
}

int CheckBox::CheckState() const {
  switch (checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

void CheckBox::SetCheckState(int state) {
  setCheckState(state == 0 ? Qt::Unchecked : state == 2 ? Qt::PartiallyChecked : Qt::Checked);
}

void CheckBox::OnClickReleased() {
  HideHint();
  ApplyClickToMarks(context().player(), record());
  // The form is told of every click; an empty name runs what is named "".
  PostClickName(true);
}

}  // namespace korset::ui
