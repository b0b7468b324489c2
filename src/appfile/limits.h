// SPDX-License-Identifier: MIT
#pragma once

// Bounds on what an application file can ask of the screen. The file is not
// trusted: every size, position and text the front end takes from a record
// passes through one of these before it becomes a window, a font or a
// layout, so that sums of a few of them stay far inside an int and no
// request costs more than a moment.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korset::limits {

/// Window and control positions and sizes, each way, the main window's
/// outer size and position included. Designs were drawn on desktops whose
/// coordinates were 16-bit; nothing larger was ever shown.
inline constexpr std::int32_t kMaxCoordinate = 32767;

/// How much larger than its frame a form is, each way: a form of that much
/// more than the largest screen is still a widget Qt can make.
inline constexpr std::int32_t kMaxScrollExtent = 32767;

/// Font heights in pixels, cell or character height: more than a screen,
/// little enough that one line of a control's text is quick to lay out.
inline constexpr std::int32_t kMaxFontHeight = 1000;

/// List and combo item heights, in pixels: the desktop kept them in a byte.
inline constexpr std::int32_t kMaxItemHeight = 255;

/// The most text a control holds, in bytes: the default limit of the
/// desktop's edit control. Qt wraps one unbroken line of it in a fraction
/// of a second; a line many times as long takes minutes.
inline constexpr std::size_t kMaxControlText = 32 * 1024;

/// `value` kept within `-limit ... limit`.
constexpr std::int32_t Bounded(std::int32_t value, std::int32_t limit) {
  return std::clamp(value, -limit, limit);
}

/// `value` kept within `0 ... limit`.
constexpr std::int32_t BoundedSize(std::int32_t value, std::int32_t limit) {
  return std::clamp(value, 0, limit);
}

/// The part of `text` a control holds.
constexpr std::string_view ControlText(std::string_view text) {
  return text.substr(0, std::min(text.size(), kMaxControlText));
}

}  // namespace korset::limits
