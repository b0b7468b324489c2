// SPDX-License-Identifier: MIT
#include "controls/marquee.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "actions/motion_ticks.h"
#include "appfile/control_kinds.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/named_values.h"
#include "appfile/records.h"
#include "controls/control_border.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "look/form_context.h"
#include "state/control_runs.h"

namespace korset::ui {

Marquee::Marquee(ControlSurface& form, ControlRec& c)
    : QWidget(form.ControlParent()), ControlBase(form, c, this) {
  // The text shown is read the way painting reads it; the engine gives the
  // window its first text once it is made.
  shown_ = context().Text(DisplayText(context().player(), c.content));
  setFocusPolicy(Qt::NoFocus);
  setVisible(StartsVisible(c));
}

void Marquee::Step() {
  StepMarquee(record(), run(), QFontMetrics(font()).horizontalAdvance(shown_));
  update();  // a transparent marquee gets the form repainted beneath it first
}

void Marquee::paintEvent(QPaintEvent*) {
  // The text moves in Step, once per fast-timer tick, not here: Qt paints
  // for many reasons, and the speed must not depend on them.
  const ControlRec& c = record();
  QPainter p(this);
  const ControlBorder border = BorderFor(BorderColumn::Common, c.border);
  PaintBorder(p, rect(), border, palette());
  const int b = border.Width();
  const QRect client = rect().adjusted(b, b, -b, -b);
  p.setClipRect(client);
  if (c.transparent != 1)
    if (std::optional<QColor> back = context().BrushByName(c.back_name)) p.fillRect(client, *back);
  // The value is read again at every paint: it may change while it scrolls.
  shown_ = context().Text(DisplayText(context().player(), c.content));
  p.setFont(font());
  p.setPen(FormContext::ColourOf(c.colour1));
  QFontMetrics fm(font());
  // The stored position may be anywhere; drawn just outside the client
  // area it shows the same nothing.
  const int width = fm.horizontalAdvance(shown_);
  const int x = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{client.left()} + run().marquee_x, std::int64_t{client.left()} - width - 1,
      std::int64_t{client.right()} + 1));
  p.drawText(QPoint(x, client.top() + 2 + fm.ascent()), shown_);
}

void Marquee::Release() {
  run().marquee_paused = false;
  PlayClickSound();
  HideHint();
  PostClickName();
}

void Marquee::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) run().marquee_paused = true;
}

void Marquee::mouseReleaseEvent(QMouseEvent* e) {
  // A release elsewhere leaves the marquee paused until a release on it.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Release();
}

void Marquee::mouseMoveEvent(QMouseEvent* e) {
  setCursor(ShowsHandPointer(record()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  const int b = BorderFor(BorderColumn::Common, record().border).Width();
  TrackPointer(e->position().toPoint(), false, QPoint(b, b));
}

void Marquee::leaveEvent(QEvent* e) {
  PointerLeft(false);
  QWidget::leaveEvent(e);
}

ControlBase* CreateMarquee(ControlSurface& form, ControlRec& c) {
  return new Marquee(form, c);
}

}  // namespace korset::ui
