// SPDX-License-Identifier: MIT
#include "look/painters.h"

#include <algorithm>

namespace korset::ui {

void DrawBitmapStretched(QPainter& p, const QImage& bitmap, const QRect& r) {
  p.drawImage(QRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), bitmap);
}

// The lower bound of 1 keeps an empty bitmap from dividing by zero. A 32x32 bitmap over a 100x100
// rectangle gives 3 + 1 = 4 columns and 4 + 1 = 5 rows.
QSize TileCount(QSize bitmap, const QRect& r) {
  int bw = std::max(bitmap.width(), 1);
  int bh = std::max(bitmap.height(), 1);
  int columns = std::max(r.width() / bw, 1) + 1;
  int rows = std::max(r.height() / bh + 1, 1) + 1;
  return {columns, rows};
}

void DrawBitmapTiled(QPainter& p, const QImage& bitmap, const QRect& r) {
  QSize n = TileCount(bitmap.size(), r);
  // Nothing here clips to `r`, so the last tiles can reach past its right and bottom edges.
  for (int row = 0; row < n.height(); ++row)
    for (int col = 0; col < n.width(); ++col)
      p.drawImage(col * bitmap.width(), r.top() + row * bitmap.height(), bitmap);
}

void DrawBitmapCentred(QPainter& p, const QImage& bitmap, const QRect& r) {
  int x = r.width() / 2 - bitmap.width() / 2;
  int y = r.height() / 2 - bitmap.height() / 2;
  p.drawImage(x, y, bitmap);
}

void DrawFocusRect(QPainter& p, const QRect& r) {
  if (r.width() < 1 || r.height() < 1) return;
  p.save();
  // Difference with white turns a channel of 100 into 155, and a second pass turns 155 back into
  // 100.
  p.setCompositionMode(QPainter::CompositionMode_Difference);
  // The outline's pixels on a checkerboard that starts at the top-left corner.
  auto dot = [&](int x, int y) {
    if ((x - r.x() + y - r.y()) % 2 == 0) p.fillRect(x, y, 1, 1, Qt::white);
  };
  const int right = r.x() + r.width() - 1;
  const int bottom = r.y() + r.height() - 1;
  for (int x = r.x(); x <= right; ++x) {
    dot(x, r.y());
    // In a one-pixel-high rectangle both edges are the same row; a second dot would undo the
    // first.
    if (bottom != r.y()) dot(x, bottom);
  }
  // The corners are already drawn, so the sides leave out both end rows.
  for (int y = r.y() + 1; y < bottom; ++y) {
    dot(r.x(), y);
    if (right != r.x()) dot(right, y);
  }
  p.restore();
}

}  // namespace korset::ui
