// SPDX-License-Identifier: MIT
#include "images/bitmap_palette.h"

#include <algorithm>

namespace korset {

// Builds the palette from the bitmap's colour table, or from a fixed formula when the table has no
// entries, and then changes the caller's bitmap by updating its header.
BitmapPalette CreateBitmapPalette(PackedBitmap& bitmap) {
  BitmapPalette palette;
  const std::uint16_t count = bitmap.colour_count;
  if (count != 0) {
    std::span<const unsigned char> table = bitmap.Table();
    // Under BI_BITFIELDS the table begins with 12 bytes of masks, which must not be read as
    // colours.
    const std::size_t first = bitmap.header.compression == kBiBitfields ? kMaskBytes : 0;
    // Entries a table cut short cannot give stay black.
    const std::size_t present = table.size() > first ? (table.size() - first) / 4 : 0;
    palette.entries.resize(count);
    for (std::size_t i = 0, n = std::min<std::size_t>(count, present); i < n; ++i) {
      const unsigned char* quad = table.data() + first + i * 4;
      palette.entries[i] = {quad[2], quad[1], quad[0], 0};
    }
  } else {
    palette.entries.resize(256);
    for (unsigned i = 0; i < 256; ++i) {
      // Red changes fastest: entry 77 has red 77 % 8 * 32 = 160, green 9 % 8 * 32 = 32 and blue 1
      // * 64 = 64.
      palette.entries[i] = {static_cast<std::uint8_t>(i % 8 * 32),
                            static_cast<std::uint8_t>(i / 8 % 8 * 32),
                            static_cast<std::uint8_t>(i / 64 * 64), 0};
    }
  }
  bitmap.header.used_colours = count;
  return palette;
}

}  // namespace korset
