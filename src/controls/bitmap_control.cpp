// SPDX-License-Identifier: MIT
#include "controls/bitmap_control.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "appfile/control_options.h"
#include "appfile/records.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "look/form_context.h"
#include "state/control_runs.h"

namespace korset::ui {
namespace {

// Draws a picture button and turns left-button and space-bar input into clicks. The faces are
// loaded once, at construction; from then on the handlers change the `pressed` and `pointer_over`
// flags of the run state and call update(), and painting derives face and edges from those flags.
// A press goes through Press() and a completed click through OnClickReleased(), which clears both
// flags and posts the click name. A pointer that leaves goes through PointerOutside(), which
// clears them without a click.
std::optional<QImage> LoadFace(FormContext& context, const std::string& name) {
  if (name.empty()) return std::nullopt;
  return context.LoadBitmap(name);
}

}  // namespace

ControlBase* CreateBitmapControl(ControlSurface& form, ControlRec& c) {
  return new BitmapControl(form, c);
}

BitmapControl::BitmapControl(ControlSurface& form, ControlRec& record)
    : DrawnControl(form, record, BorderColumn::Bitmap),
      normal_(LoadFace(context(), record.content)),
      pressed_(LoadFace(context(), record.font_name)),
      over_(LoadFace(context(), record.group_name)) {}

// A state without its picture keeps the face chosen before it: pressed with no `pressed_` but with
// the pointer over still gives `over_`. The result points into a member, so it must not outlive
// the control.
const QImage* BitmapControl::Face() const {
  const ControlRec& c = record();
  const QImage* face = normal_ ? &*normal_ : nullptr;
  // Later rules win: pressed over focused over pointer-over.
  if (run().pointer_over && over_) face = &*over_;
  if (focused() && c.edge3d && over_) face = &*over_;
  if (run().pressed && pressed_) face = &*pressed_;
  return face;
}

void BitmapControl::PaintClient(QPainter& p, const QRect& client) {
  const ControlRec& c = record();
  const FaceColours colours = Colours();
  if (const QImage* face = Face()) {
    FaceStyle style;
    if (HasColourKey(c)) style.key = FormContext::ColourOf(c.colour4);
    style.face_fill = c.transparent == 1;
    style.engraved = EngravedWhenDisabled(c) && !isEnabled();
    context().PrepareBitmapPainter(p);
    PaintControlBitmap(p, client, *face, style, colours);
  }
  if (!c.edge3d) return;
  // Sunken comes last, so a pressed control looks pressed.
  if (run().pointer_over) DrawControlEdge(p, client, true, colours);
  if (focused()) DrawControlEdge(p, client, true, colours);
  if (run().pressed) DrawControlEdge(p, client, false, colours);
}

void BitmapControl::Press() {
  // A held space bar repeats its key press; the repeats end here.
  if (run().pressed) return;
  run().pressed = true;
  TakeFocusOnPress();
  update();
}

void BitmapControl::OnClickReleased() {
  PlayClickSound();
  HideHint();
  run().pressed = false;
  run().pointer_over = false;
  update();
  PostClickName();
}

void BitmapControl::PointerOutside() {
  ControlRun& r = run();
  // Tested before the flags are cleared, so that a repaint is asked for only when the look
  // changes.
  if (r.pressed || r.pointer_over) update();
  r.pressed = false;
  r.pointer_over = false;
}

void BitmapControl::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  Press();
}

void BitmapControl::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  // A press dragged off the control has already been let go.
  if (Inside(e->position().toPoint())) OnClickReleased();
}

void BitmapControl::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  SetPointerCursor();
  if (!TrackClientPointer(pos)) {
    PointerOutside();
    return;
  }
  ControlRec& c = record();
  // Dragging out cleared `pressed`; coming back with the button still down presses again, without
  // taking the focus a second time.
  if ((e->buttons() & Qt::LeftButton) && !run().pressed) {
    run().pressed = true;
    update();
  } else if (!c.group_name.empty() || c.edge3d) {
    // Pointer-over: a face of its own, or else the raised edge.
    if (bool& over = run().pointer_over; !over) {
      over = true;
      update();
    }
  }
}

void BitmapControl::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  PointerLeft(true);
  PointerOutside();
}

void BitmapControl::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space) return QWidget::keyPressEvent(e);
  Press();
}

void BitmapControl::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space) return QWidget::keyReleaseEvent(e);
  // Auto-repeat also sends releases while the key is held; skipping them makes one hold one click.
  if (!e->isAutoRepeat()) OnClickReleased();
}

}  // namespace korset::ui
