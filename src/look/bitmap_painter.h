// SPDX-License-Identifier: MIT
#pragma once

// Painting a bitmap over a control's client area (bitmap controls and
// animations): a plain copy, a copy with a transparent colour, or the
// engraved shape of a disabled face; and the 3-D edge those controls draw
// over it.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>

namespace korset::ui {

/// The system colours the control bitmaps are drawn with.
struct FaceColours {
  QColor face;       ///< button face: the fill behind a face-filled bitmap
  QColor highlight;  ///< light side of edges and engraving
  QColor shadow;     ///< dark side of edges and engraving
};

/// How one bitmap is painted.
struct FaceStyle {
  std::optional<QColor> key;  ///< the transparent colour, when there is one
  bool face_fill = false;     ///< with a key: key pixels show the button face
  bool engraved = false;      ///< with a key: only the shape, in highlight and shadow
};

/// Paints `bitmap` from the top-left corner of `client`, cut to it. Without a
/// key the bitmap is copied and the rest of `client` is left alone. With a
/// key, pixels of the key colour (and the area beyond the bitmap) leave what
/// lies beneath, or the button face with `face_fill`; `engraved` draws the
/// other pixels' shape in the highlight colour one pixel right and down and
/// in the shadow colour on top, without the bitmap's own colours.
void PaintControlBitmap(QPainter& p, const QRect& client, const QImage& bitmap,
                        const FaceStyle& style, const FaceColours& colours);

/// The pixels of `bitmap` that are not `key`, in `colour`; the rest clear.
QImage ShapeOf(const QImage& bitmap, QColor key, QColor colour);

/// A one-pixel 3-D edge on `r`: light on the left and top, dark on the right
/// and bottom when raised, the other way round when sunken. The bottom-left
/// corner pixel stays as it was.
void DrawControlEdge(QPainter& p, const QRect& r, bool raised, const FaceColours& colours);

}  // namespace korset::ui
