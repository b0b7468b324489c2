// SPDX-License-Identifier: MIT
#pragma once

// Gives a Qt widget (an edit, a list, a combo box) the frame of its
// control's `border` code: the space is kept free and the frame is painted
// once the widget has painted itself.

#include <QWidget>

#include "controls/control_border.h"

namespace korset::ui {

/// Frames keep the border as their frame width, other widgets as contents margins.
void ApplyBorder(QWidget* w, const ControlBorder& border);

}  // namespace korset::ui
