// SPDX-License-Identifier: MIT
#pragma once

// The bitmap control: a picture button with a normal face (`content`), a
// pressed face (`font_name`) and a face under the pointer (`group_name`),
// an optional transparent colour (`option1`, colour `colour4`), an optional
// 3-D edge (`edge3d`) and an engraved look while disabled (`option9`).

#include <QImage>
#include <optional>

#include "controls/drawn_control.h"

namespace korset::ui {

class BitmapControl : public DrawnControl {
 public:
  BitmapControl(ControlSurface& form, ControlRec& record);

  /// The face the control shows in its present state, or null.
  const QImage* Face() const;

  void OnClickReleased() override;

 protected:
  void PaintClient(QPainter& p, const QRect& client) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void Press();
  /// The pointer is no longer over the control: no pressed or pointer-over look.
  void PointerOutside();

  std::optional<QImage> normal_;
  std::optional<QImage> pressed_;
  std::optional<QImage> over_;
};

}  // namespace korset::ui
