// SPDX-License-Identifier: MIT
#pragma once

// The logical palette made for a bitmap. On true-colour displays it has no
// effect on drawing; it is kept because callers hold and release it with
// the bitmap, and the header's used-colour count is set while making it.

#include <cstdint>
#include <vector>

#include "images/bitmap_file.h"

namespace korset {

struct PaletteEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;

  bool operator==(const PaletteEntry&) const = default;
};

struct BitmapPalette {
  static constexpr std::uint16_t kVersion = 0x300;
  std::uint16_t version = kVersion;
  std::vector<PaletteEntry> entries;
};

/// One entry per colour-table entry, in table order; without a colour table
/// the fixed 256-entry palette of 8 reds × 8 greens × 4 blues. Sets the
/// header's used-colour count to the colour count.
BitmapPalette CreateBitmapPalette(PackedBitmap& bitmap);

}  // namespace korset
