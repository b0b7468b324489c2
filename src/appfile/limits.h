// SPDX-License-Identifier: MIT
#pragma once

// Bounds on what an application file can ask of the screen and of memory.
// The file is not trusted: every size, position and text the front end takes
// from a record passes through one of these before it becomes a window, a
// font or a layout, so that sums of a few of them stay far inside an int and
// no request costs more than a moment; and no file it names is read whole
// beyond the size of its kind, whatever the file claims or holds.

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

/// The most a decoded bitmap may take, at 4 bytes a pixel: a picture of
/// 8192 x 8192, larger than any screen of the desktops applications were
/// made for. A few bytes of run-length data can describe any size, so the
/// pixels are weighed before they are made.
inline constexpr std::uint64_t kMaxBitmapBytes = std::uint64_t{256} << 20;

// Files read whole, each at most this large; a larger one is taken as a file
// of its kind that cannot be read, from its size alone. Each bound is far
// above what the kind holds in practice; what is built from the bytes has
// bounds of its own (a control's text, the RTF reader's document budget).

/// SS01.INI: only its first lines are read, each at most 2 KiB.
inline constexpr std::uint64_t kMaxStartupSettingsFile = 64 * 1024;
/// An animation list: a frame file name a line; a megabyte is tens of
/// thousands of frames.
inline constexpr std::uint64_t kMaxAnimationListFile = 1 << 20;
/// An item file of a list or combo box: the engine and the list hold each
/// line in its bytes and about twenty more; this is millions of short items.
inline constexpr std::uint64_t kMaxItemFile = 32 << 20;
/// An edit file: the edit keeps kMaxControlText of what it reads, and a file
/// beyond this is no text an edit is meant to show.
inline constexpr std::uint64_t kMaxEditFile = 16 << 20;
/// A rich edit's file: room for documents with pictures, which RTF holds as
/// hex at twice their size, while the desktop's layout of the text, which
/// costs tens of times its bytes, stays within memory.
inline constexpr std::uint64_t kMaxRichEditFile = 16 << 20;
/// A database's field list (NAME.REC): a variable name a line.
inline constexpr std::uint64_t kMaxFieldListFile = 1 << 20;
/// A database's records (NAME.DBS): read whole when it opens and written
/// whole when it closes, so memory holds it about twice meanwhile.
inline constexpr std::uint64_t kMaxDatabaseFile = std::uint64_t{256} << 20;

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
