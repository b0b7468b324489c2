// SPDX-License-Identifier: MIT
#pragma once

// The plain-text print of an edit or a list box on a QPrinter: the engine's
// pages (actions/print_plan.h) drawn in the print font.

#include <QFont>
#include <optional>

#include "actions/print_plan.h"
#include "platform/codec.h"

class QPrinter;

namespace korset::ui {

/// The print font: the engine's scaled logfont, its heights in printer
/// pixels; without one, the default print font (the dialog font at
/// 10 points).
QFont PrintFontOf(const std::optional<LogFont>& font, const Codec& codec);

/// Draws the request's lines on `printer`, page by page, letting the
/// application run between pages. False when the printer could not be
/// painted on.
bool PrintTextPages(QPrinter& printer, const PrintRequest& request, const Codec& codec);

}  // namespace korset::ui
