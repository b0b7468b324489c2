// SPDX-License-Identifier: MIT
#pragma once

// What the bitmap control and the animation share: a widget drawn entirely
// by the player inside its border, that takes the focus only when the
// record lets it (else it passes the focus on), shows a focus rectangle
// three pixels inside its client area and sets the hand or arrow cursor.

#include <QWidget>

#include "controls/control_base.h"
#include "controls/control_border.h"
#include "look/bitmap_painter.h"

namespace korset::ui {

class DrawnControl : public QWidget, public ControlBase {
 public:
  DrawnControl(ControlSurface& form, ControlRec& record, BorderColumn column);

  /// The control has the focus and shows it.
  bool focused() const { return focused_; }

 protected:
  /// The area inside the border.
  QRect ClientRect() const { return contentsRect(); }
  FaceColours Colours() const;
  /// Whether `pos` (widget coordinates) lies in the client area.
  bool Inside(QPoint pos) const { return ClientRect().contains(pos); }
  /// Takes the focus on a press, unless the control is not a tab stop.
  void TakeFocusOnPress();
  void SetPointerCursor();
  /// The shared pointer rules for a move to `pos` (widget coordinates), in
  /// client coordinates; true when the pointer is over the client area.
  bool TrackClientPointer(QPoint pos);

  /// Draws the client area; the border and the focus rectangle are drawn
  /// around it.
  virtual void PaintClient(QPainter& p, const QRect& client) = 0;

  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool takes_focus() const;
  /// Hands the focus to the next tab stop of the form.
  void PassFocusOn();

  ControlBorder border_;
  bool focused_ = false;
};

}  // namespace korset::ui
