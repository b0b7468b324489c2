// SPDX-License-Identifier: MIT
#include "images/bitmap_palette.h"

namespace korset {

BitmapPalette CreateBitmapPalette(PackedBitmap& bitmap) {
  BitmapPalette palette;
  const std::uint16_t count = bitmap.colour_count;
  if (count != 0) {
    std::span<const unsigned char> table = bitmap.Table();
    const std::size_t first = bitmap.header.compression == kBiBitfields ? kMaskBytes : 0;
    palette.entries.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t at = first + i * 4;
      if (at + 3 > table.size()) break;  // a table cut short stays black
      palette.entries[i] = {table[at + 2], table[at + 1], table[at], 0};
    }
  } else {
    palette.entries.resize(256);
    for (unsigned i = 0; i < 256; ++i) {
      palette.entries[i] = {static_cast<std::uint8_t>(i % 8 * 32),
                            static_cast<std::uint8_t>(i / 8 % 8 * 32),
                            static_cast<std::uint8_t>(i / 64 * 64), 0};
    }
  }
  bitmap.header.used_colours = count;
  return palette;
}

}  // namespace korset
