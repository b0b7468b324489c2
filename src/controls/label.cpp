// SPDX-License-Identifier: MIT
#include "controls/label.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "appfile/reserved_names.h"
#include "controls/control_border.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "look/form_context.h"
#include "look/painters.h"
#include "state/control_runs.h"

namespace korset::ui {
namespace {

// A one-pixel frame: top and left in `top_left`, bottom and right in
// `bottom_right`, as the desktop draws its 3-D edges.
void Edge(QPainter& p, const QRect& r, const QColor& top_left, const QColor& bottom_right) {
  if (r.width() <= 0 || r.height() <= 0) return;
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), top_left);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), top_left);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
}

int LabelAlignment(std::int32_t align) {
  if (align == 2) return Qt::AlignHCenter;
  if (align == 3) return Qt::AlignRight;
  return Qt::AlignLeft;
}

QColor TextColour(const ControlRec& c, bool highlighted) {
  return FormContext::ColourOf(highlighted ? c.colour2 : c.colour1);
}

ControlBorder BorderOf(const ControlRec& c) {
  return BorderFor(BorderColumn::Common, c.border);
}

QRect ClientArea(const QWidget& w, const ControlBorder& border) {
  const int b = border.Width();
  return w.rect().adjusted(b, b, -b, -b);
}

}  // namespace

Label::Label(ControlSurface& form, ControlRec& c)
    : QWidget(form.ControlParent()), ControlBase(form, c, this) {
  // The label takes the focus itself on a press (unless it is no tab
  // stop); the policy only says whether Tab reaches it.
  setFocusPolicy(IsTabStopAtCreation(c) ? Qt::TabFocus : Qt::NoFocus);
  setVisible(StartsVisible(c));
}

bool Label::NullBrush() const {
  return record().back_name == kNullBrush;
}

void Label::paintEvent(QPaintEvent*) {
  const ControlRec& c = record();
  QPainter p(this);
  const ControlBorder border = BorderOf(c);
  PaintBorder(p, rect(), border, palette());
  const QRect client = ClientArea(*this, border);
  p.setClipRect(client);
  // A name that names no brush paints nothing: the form shows through.
  if (std::optional<QColor> back = context().BrushByName(c.back_name)) p.fillRect(client, *back);
  p.setFont(font());
  const int flags = LabelAlignment(c.align) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs |
                    Qt::TextShowMnemonic;
  if (isEnabled()) {
    p.setPen(TextColour(c, run().pressed));
    p.drawText(client, flags, QtText());
  } else {
    // Disabled text is embossed: a light copy one pixel down and right under a shadow.
    p.setPen(palette().color(QPalette::Light));
    p.drawText(client.translated(1, 1), flags, QtText());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(client, flags, QtText());
  }
  if (IsTabStopAtCreation(c) && focused_) DrawFocusRect(p, client);
}

void Label::Press() {
  ControlRec& c = record();
  if (IsTabStopAtCreation(c)) {
    run().pressed = true;
    if (!hasFocus()) {
      setFocus(Qt::MouseFocusReason);
      // The focus change repaints a transparent label; the press is not
      // latched, so the next press repaints it again.
      if (NullBrush()) return;
    }
  }
  // Once a press has been shown, later presses highlight without repainting.
  ControlRun& r = run();
  if (r.press_shown) return;
  update();
  r.press_shown = true;
}

void Label::Release() {
  ControlRec& c = record();
  PlayClickSound();
  HideHint();
  run().pressed = false;
  if (c.click_name.empty()) {
    run().press_shown = false;
    repaint();
    return;
  }
  // A click that raises a name also takes the focus mark away (the keyboard
  // focus stays); the label shows its new state before the name runs.
  focused_ = false;
  repaint();
  PostClickName();
}

void Label::PointerOutside() {
  PointerLeft(true);
  if (run().pressed) {
    run().pressed = false;
    update();
  }
}

void Label::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Press();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is a press like the first.
  if (e->button() == Qt::LeftButton) Press();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  // A release after the pointer has left belongs to whatever is under it.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Release();
}

void Label::mouseMoveEvent(QMouseEvent* e) {
  ControlRec& c = record();
  setCursor(ShowsHandPointer(c) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  const QPoint pos = e->position().toPoint();
  TrackPointer(pos, true, ClientArea(*this, BorderOf(c)).topLeft());
  if (!rect().contains(pos)) {
    PointerOutside();
    return;
  }
  if (HighlightsOnHover(c) && !run().pressed) {
    run().pressed = true;
    update();
  }
}

void Label::leaveEvent(QEvent* e) {
  PointerOutside();
  QWidget::leaveEvent(e);
}

void Label::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space) {
    Press();
    return;
  }
  QWidget::keyPressEvent(e);
}

void Label::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space) {
    if (!e->isAutoRepeat()) Release();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void Label::focusInEvent(QFocusEvent* e) {
  // A menu opening and closing over the form does not move the focus.
  if (e->reason() == Qt::PopupFocusReason) return;
  focused_ = true;
  update();
}

void Label::focusOutEvent(QFocusEvent* e) {
  if (e->reason() == Qt::PopupFocusReason) return;
  focused_ = false;
  ControlRec& c = record();
  if (run().pressed || c.transparent == 1) run().pressed = false;
  update();  // the focus mark goes
}

GroupBox::GroupBox(ControlSurface& form, ControlRec& c)
    : QWidget(form.ControlParent()), ControlBase(form, c, this) {
  // A group box is never focused and lets the mouse through to the form
  // beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(false);
  setVisible(StartsVisible(c));
}

void GroupBox::paintEvent(QPaintEvent*) {
  const ControlRec& c = record();
  QPainter p(this);
  const ControlBorder border = BorderOf(c);
  PaintBorder(p, rect(), border, palette());
  const QRect client = ClientArea(*this, border);
  p.setClipRect(client);
  QFontMetrics fm(font());
  // The etched frame runs through the middle of the text's line.
  QRect frame = client.adjusted(0, fm.height() / 2 - 1, 0, 0);
  const QColor dark = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  Edge(p, frame, dark, light);
  Edge(p, frame.adjusted(1, 1, -1, -1), light, dark);
  const QString text = QtText();
  if (text.isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
  QRect text_rect = fm.boundingRect(client.adjusted(8, 0, -8, 0), flags, text);
  text_rect.setWidth(std::min(text_rect.width(), client.width() - 16));
  // The text sits on the background brush, one pixel wider on each side;
  // without a brush the frame's line runs on behind it.
  if (std::optional<QColor> back = context().BrushByName(c.back_name))
    p.fillRect(text_rect.adjusted(-1, 0, 1, 1), *back);
  p.setFont(font());
  p.setPen(TextColour(c, run().pressed));
  p.drawText(text_rect, flags, text);
}

ControlBase* CreateLabel(ControlSurface& form, ControlRec& c) {
  if (IsGroupBox(c)) return new GroupBox(form, c);
  return new Label(form, c);
}

}  // namespace korset::ui
