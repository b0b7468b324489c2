// SPDX-License-Identifier: MIT
#pragma once

// How a form looks: its background and the scrolling frame around it. The
// main window's header, a window record and a dialog record say the same
// things in the same fields, and each becomes one FormLook.

#include <QColor>
#include <QImage>
#include <optional>

#include "appfile/records.h"

namespace korset::ui {

class FormContext;

/// How a form paints its background.
struct FormBackground {
  QColor colour;                 ///< the fill
  std::optional<QImage> bitmap;  ///< the background bitmap, when one loaded
  enum class Mode { Tiled, Stretched, Centred } mode = Mode::Tiled;
};

struct FormLook {
  FormBackground background;
  /// How much larger than its frame the form is; non-zero gives a scroll bar.
  int scroll_width = 0;
  int scroll_height = 0;
  bool sunken_frame = false;
  bool modal_frame = false;
};

FormLook FormLookOf(FormContext& context, const AppHeader& header);
/// The main form's background colour alone (its bitmap aside).
QColor FormColourOf(const AppHeader& header);
FormLook FormLookOf(FormContext& context, const WindowRec& window);
FormLook FormLookOf(FormContext& context, const DialogRec& dialog);

}  // namespace korset::ui
