// SPDX-License-Identifier: MIT
#pragma once

// A control record's `border` code (1 to 6) as the frame the control draws
// around its client area. Each group of kinds reads the code through its own
// column of the border table.

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <cstdint>

namespace korset::ui {

/// The groups of kinds that share a column of the border table.
enum class BorderColumn { Common, PushButton, Bitmap, RichEdit, WebBrowser };

struct ControlBorder {
  bool modal_frame = false;  ///< three-pixel raised frame, outermost
  bool line = false;         ///< one-pixel black line
  bool client_edge = false;  ///< two-pixel sunken edge
  bool static_edge = false;  ///< one-pixel sunken edge
  /// Pixels the frame takes from each side.
  int Width() const;
};

ControlBorder BorderFor(BorderColumn column, std::int32_t code);

/// Draws `border` just inside `outer` with the palette's 3-D colours.
void PaintBorder(QPainter& p, QRect outer, const ControlBorder& border, const QPalette& palette);

}  // namespace korset::ui
