// SPDX-License-Identifier: MIT
#pragma once

// The application file gives windows their outer size, frame and caption
// included, as the authoring tool's desktop drew them. These metrics turn an
// outer size into the client size the form was designed for.

#include <QSize>

#include "appfile/limits.h"

namespace korset::ui {

enum class FrameKind {
  None,    ///< no frame at all (child windows without a border)
  Thin,    ///< a one-pixel border
  Dialog,  ///< the fixed frame of captioned and dialog-framed windows
  Sizing,  ///< the thicker frame of resizable windows
};

struct FrameMetrics {
  static constexpr int kCaption = 19;  ///< caption bar, its bottom line included
  static constexpr int kMenuBar = 19;  ///< one row of menu bar
  static constexpr int kThinBorder = 1;
  static constexpr int kDialogFrame = 3;
  static constexpr int kSizingFrame = 4;

  static constexpr int Border(FrameKind kind) {
    switch (kind) {
      case FrameKind::None:
        return 0;
      case FrameKind::Thin:
        return kThinBorder;
      case FrameKind::Dialog:
        return kDialogFrame;
      case FrameKind::Sizing:
        return kSizingFrame;
    }
    return 0;
  }

  /// The client size of a window of outer size `outer`, which is kept
  /// within the coordinate limit first.
  static QSize ClientSize(QSize outer, FrameKind frame, bool caption, bool menu_bar) {
    using limits::BoundedSize, limits::kMaxCoordinate;
    int b = Border(frame);
    int w = BoundedSize(outer.width(), kMaxCoordinate) - 2 * b;
    int h = BoundedSize(outer.height(), kMaxCoordinate) - 2 * b - (caption ? kCaption : 0) -
            (menu_bar ? kMenuBar : 0);
    return {w < 0 ? 0 : w, h < 0 ? 0 : h};
  }
};

}  // namespace korset::ui
