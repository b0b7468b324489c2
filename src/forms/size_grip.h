// SPDX-License-Identifier: MIT
#pragma once

// The sizing corner that windows can show: a 20 x 20 square of diagonal
// ridges at the bottom-right of its parent; dragging it resizes the window
// that holds it from the bottom-right corner.

#include <QWidget>

namespace korset::ui {

class SizeGrip : public QWidget {
 public:
  explicit SizeGrip(QWidget* parent);

  /// Puts the grip's bottom-right corner at (right, bottom) of its parent.
  void Place(int right, int bottom);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QPoint press_;
  QSize start_size_;
};

}  // namespace korset::ui
