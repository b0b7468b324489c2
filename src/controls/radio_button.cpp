// SPDX-License-Identifier: MIT
#include "controls/radio_button.h"

#include "actions/click_rules.h"
#include "controls/controls.h"

namespace korset::ui {

ControlBase* CreateRadioButton(ControlSurface& form, ControlRec& c) {
  return new RadioButton(form, c);
}

RadioButton::RadioButton(ControlSurface& form, ControlRec& record)
    : MarkButton(form, record, QStyle::PE_IndicatorRadioButton) {
  // One last group name for the whole run, never reset: consecutive radio
  // buttons with the same name form one group, on whatever form.
  std::string& last = context().player().counters().last_radio_group;
  starts_group_ = record.group_name != last;
  if (starts_group_) last = record.group_name;
}

void RadioButton::OnClickReleased() {
  HideHint();
  ApplyClickToMarks(context().player(), record());
  PostClickName();
}

}  // namespace korset::ui
