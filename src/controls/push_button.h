// SPDX-License-Identifier: MIT
#pragma once

// The push button: a face the player draws (caption or picture, raised or
// pressed), and a click that counts only when it ends a press on the button.
// The record's `pressed` says a press began and has not ended; the drawn
// pushed look follows the pointer off and back onto the button while the
// mouse button is held.

#include <QImage>
#include <QWidget>
#include <optional>

#include "controls/control_base.h"
#include "controls/control_border.h"
#include "look/button_painter.h"

namespace korset::ui {

class PushButton : public QWidget, public ControlBase {
 public:
  PushButton(ControlSurface& form, ControlRec& record);

  /// The button is drawn pressed.
  bool pushed() const { return pushed_; }
  /// What the face is drawn from at present.
  PushButtonFace Face() const;

  /// A release of the left button or of Space: the click sound, and a click
  /// when a press is under way.
  void OnClickReleased() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QRect ClientRect() const { return contentsRect(); }
  void SetPushed(bool pushed);
  void Press(bool pushed_look);

  ControlBorder border_;
  std::optional<QImage> picture_;
  bool pushed_ = false;
};

}  // namespace korset::ui
