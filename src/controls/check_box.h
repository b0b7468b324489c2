// SPDX-License-Identifier: MIT
#pragma once

// The check box: checked at creation with `option5`; with `option2` a click
// toggles it (the indeterminate state becomes checked); every click posts
// the click name, even an empty one. Marks set from outside post nothing.

#include <QCheckBox>

#include "controls/mark_button.h"

namespace korset::ui {

class CheckBox : public MarkButton<QCheckBox> {
 public:
  CheckBox(ControlSurface& form, ControlRec& record);

  int CheckState() const override;
  void SetCheckState(int state) override;
  void OnClickReleased() override;
};

}  // namespace korset::ui
