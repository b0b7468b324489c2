// SPDX-License-Identifier: MIT
#pragma once

// The marquee: the text of a value scrolling from right to left, one step
// per tick of its form's fast timer, starting again from its restart
// position once the text and a gap have left the window.

#include <QString>
#include <QWidget>

#include "appfile/records.h"
#include "controls/control_base.h"

namespace korset::ui {

class Marquee : public QWidget, public ControlBase {
 public:
  Marquee(ControlSurface& form, ControlRec& c);

  /// Moves the text one step (`align` pixels to the left), restarts it when
  /// it and the gap have left the window, and repaints.
  void Step();
  /// A posted click (`ClickControl`) ends a click as a release does.
  void OnClickReleased() override { Release(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void Release();

  /// The text the last paint drew; its width decides the restart.
  QString shown_;
};

}  // namespace korset::ui
