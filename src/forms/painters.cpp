// SPDX-License-Identifier: MIT
#include "forms/painters.h"

#include <algorithm>

namespace korset::ui {

// Draws a bitmap stretched, tiled or centred in a rectangle; tiling first asks TileCount how many
// copies to draw.
void DrawBitmapStretched(QPainter& p, const QImage& bitmap, const QRect& r) {
  p.drawImage(QRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), bitmap);
}

QSize TileCount(QSize bitmap, const QRect& r) {
  // A null image measures 0 x 0; taking that as 1 keeps the divisions below from dividing by zero.
  int bw = std::max(bitmap.width(), 1);
  int bh = std::max(bitmap.height(), 1);
  // A 16 x 16 bitmap in a 100 x 40 rectangle gives 7 columns and 4 rows.
  int columns = std::max(r.width() / bw, 1) + 1;
  int rows = std::max(r.height() / bh + 1, 1) + 1;
  return {columns, rows};
}

void DrawBitmapTiled(QPainter& p, const QImage& bitmap, const QRect& r) {
  QSize n = TileCount(bitmap.size(), r);
  for (int row = 0; row < n.height(); ++row)
    for (int col = 0; col < n.width(); ++col)
      p.drawImage(col * bitmap.width(), r.top() + row * bitmap.height(), bitmap);
}

void DrawBitmapCentred(QPainter& p, const QImage& bitmap, const QRect& r) {
  int x = r.width() / 2 - bitmap.width() / 2;
  int y = r.height() / 2 - bitmap.height() / 2;
  p.drawImage(x, y, bitmap);
}

}  // namespace korset::ui
