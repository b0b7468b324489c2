// SPDX-License-Identifier: MIT
#include "controls/drawn_control.h"

#include <QPaintEvent>
#include <algorithm>

#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "controls/control_surface.h"
#include "look/form_context.h"
#include "look/painters.h"

namespace korset::ui {

DrawnControl::DrawnControl(ControlSurface& form, ControlRec& record, BorderColumn column)
    : QWidget(form.ControlParent()),
      ControlBase(form, record, this),
      border_(BorderFor(column, record.border)) {
  const int b = border_.Width();
  setContentsMargins(b, b, b, b);
  // A tab stop only; a click takes the focus through the control itself.
  setFocusPolicy(takes_focus() ? Qt::TabFocus : Qt::NoFocus);
  setVisible(StartsVisible(record));
}

bool DrawnControl::takes_focus() const {
  return IsTabStopAtCreation(record());
}

FaceColours DrawnControl::Colours() const {
  // The system colours, whatever the control's own state.
  const QPalette& pal = palette();
  return {pal.color(QPalette::Active, QPalette::Button),
          pal.color(QPalette::Active, QPalette::Light),
          pal.color(QPalette::Active, QPalette::Dark)};
}

void DrawnControl::TakeFocusOnPress() {
  if (takes_focus() && !hasFocus()) setFocus(Qt::MouseFocusReason);
}

void DrawnControl::SetPointerCursor() {
  setCursor(ShowsHandPointer(record()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool DrawnControl::TrackClientPointer(QPoint pos) {
  // The shift is done here, so TrackPointer gets no origin. With a 3-pixel border on a
  // 100-pixel-wide widget, x = 98 becomes 95: still within rect(), though the client area ends at
  // 96 in widget coordinates.
  const QPoint client_pos = pos - ClientRect().topLeft();
  TrackPointer(client_pos, true);
  if (Inside(pos)) return true;
  // Over the border, which the shared rules count as inside.
  if (rect().contains(client_pos)) PointerLeft(true);
  return false;
}

void DrawnControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBorder(p, rect(), border_, palette());
  const QRect client = ClientRect();
  PaintClient(p, client);
  // Drawn last so that the client's content cannot cover it.
  if (focused_) DrawFocusRect(p, client.adjusted(3, 3, -3, -3));
}

void DrawnControl::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // setFocus works even under the NoFocus policy, so a control that refuses focus can still arrive
  // here.
  if (!takes_focus()) {
    PassFocusOn();
    return;
  }
  focused_ = true;
  update();
}

void DrawnControl::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (!takes_focus() || !focused_) return;
  focused_ = false;
  update();
}

void DrawnControl::PassFocusOn() {
  // The next tab stop among the form's controls after this one, wrapping.
  const std::vector<ControlBase*>& controls = form()->controls();
  const auto at = std::find(controls.begin(), controls.end(), static_cast<ControlBase*>(this));
  if (at == controls.end()) return;
  const std::size_t self = static_cast<std::size_t>(at - controls.begin());
  for (std::size_t i = 1; i < controls.size(); ++i) {
    QWidget* w = controls[(self + i) % controls.size()]->widget();
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace korset::ui
