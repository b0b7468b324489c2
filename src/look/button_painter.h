// SPDX-License-Identifier: MIT
#pragma once

// The faces of push buttons, which the player draws itself: a raised face
// (plain 3-D edge, or the black outline of the default button while it has
// the focus), a pressed face, each with a centred caption or a picture, and
// the engraved caption and picture of a disabled button.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <optional>

namespace korset::ui {

/// Everything a push button's face is drawn from.
struct PushButtonFace {
  QColor face;   ///< fill (`back_name`)
  QColor light;  ///< top and left edge; raised copy of disabled text (`colour2`)
  QColor dark;   ///< inner bottom and right edge; disabled text (`colour3`)
  QColor text;   ///< caption (`colour1`)
  QString caption;
  QFont font;
  /// The face shows a picture instead of the caption (`transparent` 1).
  bool picture_face = false;
  /// The picture; null when it could not be loaded (the face stays empty).
  const QImage* picture = nullptr;
  /// The picture's transparent colour, when it has one.
  std::optional<QColor> key;
  bool focusable = true;  ///< gets the default-button outline and the focus rectangle
  bool enabled = true;
  bool has_focus = false;
};

/// The raised face on the client rectangle `r`. With `draw_entire` (a full
/// repaint) or when not focusable the edge is the plain raised one; otherwise
/// the black default-button outline.
void PaintButtonRaised(QPainter& p, const QRect& r, const PushButtonFace& f, bool draw_entire);

/// The pressed face on `r`: sunken, caption and picture one pixel right and down.
void PaintButtonPressed(QPainter& p, const QRect& r, const PushButtonFace& f);

}  // namespace korset::ui
