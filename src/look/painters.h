// SPDX-License-Identifier: MIT
#pragma once

// The player's own drawings: form backgrounds (and, with the controls that
// need them, drawn buttons and list items).

#include <QImage>
#include <QPainter>
#include <QRect>

namespace korset::ui {

/// The whole bitmap stretched over `r`.
void DrawBitmapStretched(QPainter& p, const QImage& bitmap, const QRect& r);
/// Tiles from the left edge and `r`'s top, one more column and row than fit.
void DrawBitmapTiled(QPainter& p, const QImage& bitmap, const QRect& r);
/// The bitmap at its own size, centred in `r` (integer halves).
void DrawBitmapCentred(QPainter& p, const QImage& bitmap, const QRect& r);

/// The desktop's dotted focus rectangle: every other pixel of the outline,
/// on a checkerboard from its top-left corner, inverted, so that drawing it
/// twice takes it away and it shows on any background.
void DrawFocusRect(QPainter& p, const QRect& r);

/// How many tiles DrawBitmapTiled draws across and down.
QSize TileCount(QSize bitmap, const QRect& r);

}  // namespace korset::ui
