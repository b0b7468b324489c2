// SPDX-License-Identifier: MIT
#include "controls/push_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "controls/keyboard_group.h"
#include "look/form_context.h"
#include "state/control_runs.h"

namespace korset::ui {
namespace {

// Keys the form's keyboard interface takes before the button sees them.
bool IsFormKey(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Alt:
    case Qt::Key_F10:
      return true;
    default:
      // Alt combinations belong to the menus.
      return e.modifiers() & Qt::AltModifier;
  }
}

}  // namespace

ControlBase* CreatePushButton(ControlSurface& form, ControlRec& c) {
  return new PushButton(form, c);
}

PushButton::PushButton(ControlSurface& form, ControlRec& record)
    : QWidget(form.ControlParent()),
      ControlBase(form, record, this),
      border_(BorderFor(BorderColumn::PushButton, record.border)) {
  const int b = border_.Width();
  setContentsMargins(b, b, b, b);
  if (record.transparent == 1) picture_ = context().LoadBitmap(record.content);
  // A click always gives the button the focus; Tab only when it is a tab stop.
  setFocusPolicy(IsTabStopAtCreation(record) ? Qt::StrongFocus : Qt::ClickFocus);
  setVisible(StartsVisible(record));
}

PushButtonFace PushButton::Face() const {
  const ControlRec& c = record();
  PushButtonFace f;
  f.face = context().ColourByName(c.back_name);
  f.light = FormContext::ColourOf(c.colour2);
  f.dark = FormContext::ColourOf(c.colour3);
  f.text = FormContext::ColourOf(c.colour1);
  f.caption = QtText();
  f.font = font();
  f.picture_face = c.transparent == 1;
  f.picture = picture_ ? &*picture_ : nullptr;
  if (HasColourKey(c)) f.key = FormContext::ColourOf(c.colour4);
  f.focusable = ButtonShowsFocus(c);
  f.enabled = isEnabled();
  f.has_focus = hasFocus();
  return f;
}

void PushButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBorder(p, rect(), border_, palette());
  context().PrepareBitmapPainter(p);
  const PushButtonFace f = Face();
  if (pushed_) {
    PaintButtonPressed(p, ClientRect(), f);
  } else {
    // The default-button outline shows while the button has the focus.
    PaintButtonRaised(p, ClientRect(), f, !f.has_focus);
  }
}

void PushButton::SetPushed(bool pushed) {
  if (pushed_ == pushed) return;
  pushed_ = pushed;
  update();
}

void PushButton::Press(bool pushed_look) {
  run().pressed = true;
  if (pushed_look) SetPushed(true);
}

void PushButton::OnClickReleased() {
  // The sound plays on every release, whether it ends a click or not.
  PlayClickSound();
  HideHint();
  const bool clicked = run().pressed;
  run().pressed = false;
  SetPushed(false);
  if (clicked) PostClickName();
}

void PushButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !ClientRect().contains(e->position().toPoint()))
    return QWidget::mousePressEvent(e);
  Press(true);
}

// The second press of a double click is a press like the first.
void PushButton::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
}

void PushButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  // The button let the pointer go when it left, so a release off it is not
  // its own; the next move over it with no button held ends the press.
  if (ClientRect().contains(e->position().toPoint())) OnClickReleased();
}

void PushButton::mouseMoveEvent(QMouseEvent* e) {
  ControlRec& c = record();
  const QPoint pos = e->position().toPoint();
  setCursor(ShowsHandPointer(c) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (run().pressed && e->buttons() == Qt::NoButton &&
      !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
    run().pressed = false;
  const QRect client = ClientRect();
  if (client.contains(pos)) {
    TrackPointer(pos - client.topLeft(), false);
    // Back on the button with the mouse button still held: pushed again.
    if ((e->buttons() & Qt::LeftButton) && run().pressed) SetPushed(true);
  } else {
    PointerLeft(false);
    if (run().pressed) SetPushed(false);
  }
}

void PushButton::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  PointerLeft(false);
  if (run().pressed) SetPushed(false);
}

void PushButton::keyPressEvent(QKeyEvent* e) {
  if (IsFormKey(*e)) {
    if (!MoveFocusByArrow(*this, e->key())) QWidget::keyPressEvent(e);
    return;
  }
  // Any key counts as the press of a click; Space also pushes the face.
  Press(e->key() == Qt::Key_Space && !e->isAutoRepeat());
}

void PushButton::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space || e->isAutoRepeat()) return QWidget::keyReleaseEvent(e);
  OnClickReleased();
}

void PushButton::focusOutEvent(QFocusEvent* e) {
  // Losing the focus lets the face go, not the press.
  SetPushed(false);
  QWidget::focusOutEvent(e);
}

}  // namespace korset::ui
