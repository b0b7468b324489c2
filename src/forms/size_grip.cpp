// SPDX-License-Identifier: MIT
#include "forms/size_grip.h"

#include <QMouseEvent>
#include <QPainter>

namespace korset::ui {
namespace {

constexpr int kSide = 20;

// Thirteen lines from (R - k, B - 1) towards (R, B - e), end point not drawn.
struct Ridge {
  int k, e;
  QPalette::ColorRole pen;
};
constexpr Ridge kRidges[] = {
    {1, 1, QPalette::Light},    {2, 2, QPalette::Button}, {3, 4, QPalette::Dark},
    {4, 5, QPalette::Dark},     {5, 6, QPalette::Light},  {6, 7, QPalette::Button},
    {7, 8, QPalette::Dark},     {8, 9, QPalette::Dark},   {9, 10, QPalette::Light},
    {10, 11, QPalette::Button}, {11, 12, QPalette::Dark}, {12, 13, QPalette::Dark},
    {13, 14, QPalette::Light},
};

}  // namespace

SizeGrip::SizeGrip(QWidget* parent) : QWidget(parent) {
  resize(kSide, kSide);
  setCursor(Qt::SizeFDiagCursor);
  raise();
}

void SizeGrip::Place(int right, int bottom) {
  setGeometry(right - kSide, bottom - kSide, kSide, kSide);
}

void SizeGrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int R = width();
  const int B = height();
  for (const Ridge& r : kRidges) {
    p.setPen(palette().color(r.pen));
    // Lines leave out their end point, as the desktop drew them.
    int x0 = R - r.k, y0 = B - 1, x1 = R, y1 = B - r.e;
    int dx = x1 - x0, dy = y0 - y1;  // both >= 0: up and to the right
    int err = dx - dy;
    while (x0 != x1 || y0 != y1) {
      p.drawPoint(x0, y0);
      int e2 = 2 * err;
      if (e2 > -dy) err -= dy, ++x0;
      if (e2 < dx) err += dx, --y0;
    }
  }
}

void SizeGrip::mousePressEvent(QMouseEvent* e) {
  press_ = e->globalPosition().toPoint();
  start_size_ = window()->size();
}

void SizeGrip::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  QPoint d = e->globalPosition().toPoint() - press_;
  window()->resize(start_size_ + QSize(d.x(), d.y()));
}

}  // namespace korset::ui
