// SPDX-License-Identifier: MIT
#pragma once

// The radio button: checked at creation with `option5`; with `option2` a
// click checks it and unchecks every other radio button of its
// `group_name` on every open form; a click posts the click name when there
// is one. It starts a keyboard group when its group name differs from that
// of the radio button created before it.

#include <QRadioButton>

#include "controls/mark_button.h"

namespace korset::ui {

class RadioButton : public MarkButton<QRadioButton> {
 public:
  RadioButton(ControlSurface& form, ControlRec& record);

  /// The first radio button of a run with the same group name.
  bool starts_group() const { return starts_group_; }

  int CheckState() const override { return isChecked() ? 1 : 0; }
  void SetCheckState(int state) override { setChecked(state != 0); }
  void OnClickReleased() override;

 private:
  bool starts_group_ = false;
};

}  // namespace korset::ui
