// SPDX-License-Identifier: MIT
#include "controls/marquee.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "appfile/records.h"
#include "controls/control_border.h"
#include "controls/controls.h"
#include "forms/control_factory.h"
#include "forms/form.h"

namespace korset::ui {
namespace {

// Positions wrap as the stored 32-bit values do, whatever the step.
std::int32_t Wrapped(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace

Marquee::Marquee(Form& form, ControlRec& c)
    : QWidget(form.ControlParent()), ControlBase(form, c, this) {
  text_ = InitialText(form, c);
  shown_ = QtText();
  setFocusPolicy(Qt::NoFocus);
  setVisible(c.visible != 0);
}

void Marquee::Step() {
  ControlRec& c = record();
  const int width = QFontMetrics(font()).horizontalAdvance(shown_);
  c.colour4.green = Wrapped(std::int64_t{c.colour4.green} - c.align);
  if (Wrapped(std::int64_t{width} + c.colour3.red + c.colour4.green) <= 0)
    c.colour4.green = c.colour4.red;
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
      std::int64_t{client.left()} + c.colour4.green, std::int64_t{client.left()} - width - 1,
      std::int64_t{client.right()} + 1));
  p.drawText(QPoint(x, client.top() + 2 + fm.ascent()), shown_);
}

void Marquee::Release() {
  record().colour3.green = 0;
  PlayClickSound(false);
  HideHint();
  PostClickName();
}

void Marquee::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) record().colour3.green = 1;
}

void Marquee::mouseReleaseEvent(QMouseEvent* e) {
  // A release elsewhere leaves the marquee paused until a release on it.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Release();
}

void Marquee::mouseMoveEvent(QMouseEvent* e) {
  setCursor(record().option4 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  const int b = BorderFor(BorderColumn::Common, record().border).Width();
  TrackPointer(e->position().toPoint(), false, QPoint(b, b));
}

void Marquee::leaveEvent(QEvent* e) {
  PointerLeft(false);
  QWidget::leaveEvent(e);
}

ControlBase* CreateMarquee(Form& form, ControlRec& c) {
  return new Marquee(form, c);
}

}  // namespace korset::ui
