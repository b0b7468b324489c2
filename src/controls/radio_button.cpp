// SPDX-License-Identifier: MIT
#include "controls/radio_button.h"

#include "appfile/control_kinds.h"
#include "controls/controls.h"

namespace korset::ui {

ControlBase* CreateRadioButton(Form& form, ControlRec& c) {
  return new RadioButton(form, c);
}

RadioButton::RadioButton(Form& form, ControlRec& record)
    : MarkButton(form, record, QStyle::PE_IndicatorRadioButton) {
  // One last group name for the whole run, never reset: consecutive radio
  // buttons with the same name form one group, on whatever form.
  std::string& last = context().player().counters().last_radio_group;
  starts_group_ = record.group_name != last;
  if (starts_group_) last = record.group_name;
  if (record.option5) SetCheckState(1);
}

void RadioButton::OnClickReleased() {
  HideHint();
  const ControlRec& self = record();
  if (self.option2) {
    // Buttons of the group whose form is closed have no window to uncheck.
    for (ControlRec& c : context().app().controls)
      if (c.kind == static_cast<std::int32_t>(ControlKind::RadioButton) && c.name != self.name &&
          c.group_name == self.group_name && c.window)
        c.window->SetCheckState(0);
    SetCheckState(1);
  }
  PostClickName();
}

}  // namespace korset::ui
