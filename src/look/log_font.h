// SPDX-License-Identifier: MIT
#pragma once

// A font record's logfont as a QFont, for the screen and for printers.

#include <QFont>

#include "appfile/records.h"
#include "platform/codec.h"

namespace korset::ui {

/// The face of the desktop's dialog font, which the application's texts
/// use when they name no font.
inline constexpr const char* kDefaultFontFamily = "MS Sans Serif";

/// `base` with what `lf` sets: its face, its height (negative: the
/// character height in pixels of the device drawn on; positive: the cell
/// height, ascent and descent, of which the em takes what the face's metrics
/// say; 0 keeps the size of `base`), bounded by `max_height`, its weight,
/// italic, underline and strike-out.
QFont FontOfLogFont(const LogFont& lf, const Codec& codec, QFont base, int max_height);

}  // namespace korset::ui
