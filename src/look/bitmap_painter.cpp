// SPDX-License-Identifier: MIT
#include "look/bitmap_painter.h"

namespace korset::ui {
namespace {

bool IsKey(QRgb pixel, QRgb key) {
  return (pixel & 0xFFFFFF) == (key & 0xFFFFFF);
}

// Each pixel of `bitmap` mapped by `f`, in a format that keeps alpha.
template <typename F>
QImage MapPixels(const QImage& bitmap, F f) {
  QImage out = bitmap.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) row[x] = f(row[x]);
  }
  return out;
}

// The bitmap with its key-coloured pixels see-through.
QImage Keyed(const QImage& bitmap, QColor key) {
  const QRgb k = key.rgb();
  return MapPixels(bitmap, [k](QRgb p) { return IsKey(p, k) ? QRgb(0) : (p | 0xFF000000u); });
}

}  // namespace

QImage ShapeOf(const QImage& bitmap, QColor key, QColor colour) {
  const QRgb k = key.rgb();
  const QRgb c = colour.rgb() | 0xFF000000u;
  return MapPixels(bitmap, [k, c](QRgb p) { return IsKey(p, k) ? QRgb(0) : c; });
}

void PaintControlBitmap(QPainter& p, const QRect& client, const QImage& bitmap,
                        const FaceStyle& style, const FaceColours& colours) {
  if (bitmap.isNull() || client.isEmpty()) return;
  // The bitmap from its top-left corner, cut to the client area.
  const QRect source = bitmap.rect().intersected(QRect(QPoint(0, 0), client.size()));
  if (!style.key) {
    p.drawImage(client.topLeft(), bitmap, source);
    return;
  }
  if (style.face_fill) p.fillRect(client, colours.face);
  if (style.engraved) {
    p.save();
    p.setClipRect(client, Qt::IntersectClip);
    p.drawImage(client.topLeft() + QPoint(1, 1), ShapeOf(bitmap, *style.key, colours.highlight),
                source);
    p.drawImage(client.topLeft(), ShapeOf(bitmap, *style.key, colours.shadow), source);
    p.restore();
    return;
  }
  p.drawImage(client.topLeft(), Keyed(bitmap, *style.key), source);
}

void DrawControlEdge(QPainter& p, const QRect& r, bool raised, const FaceColours& colours) {
  if (r.width() < 2 || r.height() < 2) return;
  const QColor first = raised ? colours.highlight : colours.shadow;
  const QColor second = raised ? colours.shadow : colours.highlight;
  const int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
  // Left side from just above the bottom up, then the top row short of the right column.
  p.fillRect(QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)), first);
  p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), first);
  // Right column down, then the bottom row back to one short of the left.
  p.fillRect(QRect(QPoint(right, top), QPoint(right, bottom - 1)), second);
  p.fillRect(QRect(QPoint(left + 1, bottom), QPoint(right, bottom)), second);
}

}  // namespace korset::ui
