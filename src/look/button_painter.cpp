// SPDX-License-Identifier: MIT
#include "look/button_painter.h"

#include <QFontMetrics>
#include <initializer_list>

#include "look/bitmap_painter.h"
#include "look/painters.h"

namespace korset::ui {
namespace {

// The face is laid out on edge coordinates: right = width and bottom =
// height lie just outside the client area, and a line stops one pixel short
// of its end point, so that joined lines never draw a corner twice.

void Line(QPainter& p, QPoint a, QPoint b, const QColor& c) {
  if (a.x() == b.x()) {
    if (b.y() > a.y()) p.fillRect(QRect(QPoint(a.x(), a.y()), QPoint(a.x(), b.y() - 1)), c);
    if (b.y() < a.y()) p.fillRect(QRect(QPoint(a.x(), b.y() + 1), QPoint(a.x(), a.y())), c);
  } else if (a.y() == b.y()) {
    if (b.x() > a.x()) p.fillRect(QRect(QPoint(a.x(), a.y()), QPoint(b.x() - 1, a.y())), c);
    if (b.x() < a.x()) p.fillRect(QRect(QPoint(b.x() + 1, a.y()), QPoint(a.x(), a.y())), c);
  }
}

void Polyline(QPainter& p, std::initializer_list<QPoint> points, const QColor& c) {
  const QPoint* prev = nullptr;
  for (const QPoint& pt : points) {
    if (prev) Line(p, *prev, pt, c);
    prev = &pt;
  }
}

// The caption centred on x with its baseline on y.
void DrawCaption(QPainter& p, const PushButtonFace& f, QPoint at, const QColor& c) {
  const int advance = QFontMetrics(f.font).horizontalAdvance(f.caption);
  p.setFont(f.font);
  p.setPen(c);
  p.drawText(QPoint(at.x() - advance / 2, at.y()), f.caption);
}

// The picture at its own size from `at`; `engraved` draws only its shape in
// the light and dark colours. Without a transparent colour the picture's
// white pixels count as its background for the shape.
void DrawPicture(QPainter& p, const PushButtonFace& f, QPoint at, QSize area, bool engraved) {
  if (!f.picture || f.picture->isNull()) return;
  FaceStyle style;
  style.key = f.key;
  if (engraved) {
    style.engraved = true;
    if (!style.key) style.key = QColor(Qt::white);
  }
  const QRect client(at, QSize(area.width() + 1 - at.x(), area.height() + 1 - at.y()));
  PaintControlBitmap(p, client, *f.picture, style, {f.face, f.light, f.dark});
}

// Where the caption is anchored: the integer halves, baseline 4 below the middle.
QPoint CaptionAnchor(QSize size) {
  return {size.width() / 2, size.height() / 2 + 4};
}

void DrawFocus(QPainter& p, QSize size) {
  DrawFocusRect(p, QRect(QPoint(3, 3), QPoint(size.width() - 5, size.height() - 5)));
}

// Runs `draw` with the origin on r's top-left corner, cut to r.
template <typename Draw>
void OnClient(QPainter& p, const QRect& r, Draw draw) {
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.translate(r.topLeft());
  draw(r.width(), r.height());
  p.restore();
}

}  // namespace

void PaintButtonRaised(QPainter& p, const QRect& r, const PushButtonFace& f, bool draw_entire) {
  OnClient(p, r, [&](int w, int h) {
    p.fillRect(QRect(0, 0, w + 1, h + 1), f.face);
    if (draw_entire || !f.focusable) {
      Polyline(p, {{0, h}, {0, 0}, {w, 0}}, f.light);
      Polyline(p, {{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}, Qt::black);
      Polyline(p, {{w - 2, 1}, {w - 2, h - 2}, {1, h - 2}}, f.dark);
    } else {
      Polyline(p, {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}, Qt::black);
      Polyline(p, {{w - 2, 0}, {w - 2, h - 2}, {0, h - 2}}, Qt::black);
      Polyline(p, {{1, h - 3}, {1, 1}, {w - 2, 1}}, f.light);
      Polyline(p, {{w - 3, 2}, {w - 3, h - 3}, {1, h - 3}}, f.dark);
    }
    const QSize size(w, h);
    const QPoint anchor = CaptionAnchor(size);
    if (!f.picture_face) {
      if (f.enabled) {
        DrawCaption(p, f, anchor + QPoint(-2, 0), f.text);
      } else {
        DrawCaption(p, f, anchor + QPoint(-1, 1), f.light);
        DrawCaption(p, f, anchor + QPoint(-2, 0), f.dark);
      }
    } else {
      DrawPicture(p, f, {4, 5}, size, !f.enabled);
    }
    if (f.has_focus && f.focusable) DrawFocus(p, size);
  });
}

void PaintButtonPressed(QPainter& p, const QRect& r, const PushButtonFace& f) {
  OnClient(p, r, [&](int w, int h) {
    p.fillRect(QRect(0, 0, w + 1, h + 1), f.face);
    if (f.focusable) {
      Polyline(p, {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}, Qt::black);
      Polyline(p, {{1, h - 2}, {1, 1}, {w - 2, 1}, {w - 2, h - 2}, {1, h - 2}}, f.dark);
    } else {
      Polyline(p, {{0, h - 1}, {0, 0}, {w - 1, 0}}, Qt::black);
      Polyline(p, {{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}, f.light);
      Polyline(p, {{1, h - 3}, {1, 1}, {w - 2, 1}}, f.dark);
    }
    const QSize size(w, h);
    if (!f.picture_face) {
      DrawCaption(p, f, CaptionAnchor(size) + QPoint(-1, 1), f.text);
    } else {
      DrawPicture(p, f, {5, 6}, size, false);
    }
    // Drawn whenever the button can take the focus: a pressed button has it.
    if (f.focusable) DrawFocus(p, size);
  });
}

}  // namespace korset::ui
