// SPDX-License-Identifier: MIT
#include "controls/keyboard_group.h"

#include <algorithm>
#include <vector>

#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "controls/control_surface.h"
#include "controls/radio_button.h"
#include "look/form_context.h"

namespace korset::ui {

bool StartsKeyboardGroup(const ControlBase& control) {
  if (const auto* radio = dynamic_cast<const RadioButton*>(&control)) return radio->starts_group();
  const ControlKindTraits* traits = TraitsOf(control.record().kind);
  return traits && traits->starts_arrow_group;
}

bool MoveFocusByArrow(ControlBase& from, int key) {
  bool previous = false;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      previous = true;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      break;
    default:
      return false;
  }
  // The form's controls in creation order, which is file order.
  const std::vector<ControlBase*>& controls = from.form()->controls();
  const auto self = std::find(controls.begin(), controls.end(), &from);
  if (self == controls.end()) return true;
  const std::size_t at = static_cast<std::size_t>(self - controls.begin());
  // Stops at index 0 even if no control there starts a group, so leading controls form a run too.
  std::size_t first = at;
  while (first > 0 && !StartsKeyboardGroup(*controls[first])) --first;
  std::size_t end = at + 1;
  while (end < controls.size() && !StartsKeyboardGroup(*controls[end])) ++end;
  const std::size_t count = end - first;
  for (std::size_t step = 1; step < count; ++step) {
    const std::size_t offset = at - first;
    // Adding `count` before subtracting keeps the unsigned value from going below zero: with first
    // 4, count 4 and offset 1, Up tries 4, then 7, then 6.
    const std::size_t i = first + (previous ? offset + count - step : offset + step) % count;
    QWidget* w = controls[i]->widget();
    if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  return true;
}

}  // namespace korset::ui
