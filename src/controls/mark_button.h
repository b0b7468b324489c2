// SPDX-License-Identifier: MIT
#pragma once

// What check boxes and radio buttons share: a Qt check or radio button whose
// marks change only by the player's own click rules (never by Qt's toggling
// or exclusivity), drawn with the style's indicator, the record's text colour
// and background, the text on the left when asked, inside the control's
// border; a click is a left-button or Space release on it.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyle>

#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "controls/control_base.h"
#include "controls/control_border.h"
#include "controls/control_surface.h"
#include "controls/keyboard_group.h"
#include "look/form_context.h"

namespace korset::ui {

/// Paints a check or radio button `b` of record `c`: background, border,
/// the `indicator` primitive and the text, and the focus rectangle round the text.
void PaintMarkButton(QAbstractButton& b, const ControlRec& c, FormContext& context,
                     const ControlBorder& border, QStyle::PrimitiveElement indicator);

template <class QtButton>
class MarkButton : public QtButton, public ControlBase {
 public:
  MarkButton(ControlSurface& form, ControlRec& record, QStyle::PrimitiveElement indicator)
      : QtButton(form.ControlParent()),
        ControlBase(form, record, this),
        border_(BorderFor(BorderColumn::Common, record.border)),
        indicator_(indicator) {
    const int b = border_.Width();
    this->setContentsMargins(b, b, b, b);
    this->setCheckable(true);
    this->setAutoExclusive(false);
    // A click gives the focus; Tab only to a tab stop.
    this->setFocusPolicy(IsTabStopAtCreation(record) ? Qt::StrongFocus : Qt::ClickFocus);
    // Check and radio buttons are created visible, whatever `visible` says.
    this->setVisible(StartsVisible(record));
  }

 protected:
  QRect ClientRect() const { return this->contentsRect(); }

  void OnTextChanged() override {
    this->setText(QtText());
    this->update();
  }

  // The whole client area is the button; Qt's own toggling is switched off.
  bool hitButton(const QPoint& pos) const override { return ClientRect().contains(pos); }
  void nextCheckState() override {}

  void paintEvent(QPaintEvent*) override {
    PaintMarkButton(*this, record(), context(), border_, indicator_);
  }

  bool event(QEvent* e) override {
    // A mnemonic clicks the button, as a press and release on it would.
    if (e->type() == QEvent::Shortcut) {
      if (this->focusPolicy() != Qt::NoFocus) this->setFocus(Qt::ShortcutFocusReason);
      OnClickReleased();
      return true;
    }
    return QtButton::event(e);
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    QtButton::mouseMoveEvent(e);  // the pressed look follows the pointer
    e->accept();                  // the form shows no pointer position of its own
    this->setCursor(ShowsHandPointer(record()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QPoint pos = e->position().toPoint();
    const QRect client = ClientRect();
    if (client.contains(pos)) {
      TrackPointer(pos - client.topLeft(), false);
    } else {
      PointerLeft(false);
    }
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return QtButton::mouseReleaseEvent(e);
    QtButton::mouseReleaseEvent(e);
    e->accept();
    // A release off the button is not its own: it let the pointer go on leaving.
    if (ClientRect().contains(e->position().toPoint())) OnClickReleased();
  }

  void leaveEvent(QEvent* e) override {
    QtButton::leaveEvent(e);
    PointerLeft(false);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (MoveFocusByArrow(*this, e->key())) return;
    QtButton::keyPressEvent(e);
  }

  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->key() != Qt::Key_Space || e->isAutoRepeat()) return QtButton::keyReleaseEvent(e);
    QtButton::keyReleaseEvent(e);
    OnClickReleased();
  }

 private:
  ControlBorder border_;
  QStyle::PrimitiveElement indicator_;
};

}  // namespace korset::ui
