// SPDX-License-Identifier: MIT
#include "ui/ui_fixture.h"

#include "controls/control_base.h"

namespace korset::ui::testing {

// Null for an unknown name, for a record without a window, and for a window that is no
// ControlBase.
QWidget* RunningPlayer::Widget(std::string_view name) {
  ControlRec* c = FindByName(app().controls, name);
  auto* control = c ? dynamic_cast<ControlBase*>(c->window) : nullptr;
  return control ? control->widget() : nullptr;
}

}  // namespace korset::ui::testing
