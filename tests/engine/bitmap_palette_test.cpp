// SPDX-License-Identifier: MIT
#include "images/bitmap_palette.h"

#include <gtest/gtest.h>

#include "support/bitmap_bytes.h"

namespace korset {
namespace {

using testing::Bytes;
using testing::Concat;
using testing::CoreHeaderBytes;
using testing::Header;
using testing::InfoHeaderBytes;
using testing::MaskBytes;
using testing::Quads;
using testing::Triples;

// Builds packed bitmaps, most of them by passing bytes through ReadBitmapBytes, and checks the
// colours that CreateBitmapPalette takes from them. TableOf and ExpectTablePalette belong
// together: one writes a table computed from the index, the other computes the same colours in
// palette order, so a change to one formula needs the same change in the other.
// CreateBitmapPalette can also update used_colours in the bitmap it is given, which is why that
// field is checked after the call.
PackedBitmap Read(const Bytes& file) {
  auto bmp = ReadBitmapBytes(file);
  EXPECT_TRUE(bmp);
  return bmp.value_or(PackedBitmap{});
}

// Values wrap at 256: entry 100 is blue 100, green 200, red 300 - 256 = 44. The different factors
// make swapped channels visible, and the 0xFF would show up if the reserved byte were copied.
Bytes TableOf(std::size_t n) {
  Bytes table;
  for (std::size_t i = 0; i < n; ++i)
    table.insert(table.end(), {static_cast<unsigned char>(i), static_cast<unsigned char>(2 * i),
                               static_cast<unsigned char>(3 * i), 0xFF});
  return table;
}

void ExpectTablePalette(const BitmapPalette& palette, std::size_t n) {
  EXPECT_EQ(palette.version, 0x300);
  // Stops the loop below from indexing past the end. It leaves only this helper, so the calling
  // test goes on.
  ASSERT_EQ(palette.entries.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    // Quads are blue, green, red; the reserved byte never reaches the flags.
    PaletteEntry expected{static_cast<std::uint8_t>(3 * i), static_cast<std::uint8_t>(2 * i),
                          static_cast<std::uint8_t>(i), 0};
    EXPECT_EQ(palette.entries[i], expected) << i;
  }
}

TEST(BitmapPalette, OneEntryPerTableEntry) {
  struct Case {
    const char* what;
    BitmapInfoHeader header;
    std::size_t colours;
  };
  const Case cases[] = {
      {"8 bits, 16 used colours", Header(2, 2, 8, kBiRgb, 0, 16), 16},
      {"8 bits, full table", Header(2, 2, 8), 256},
      {"1 bit", Header(2, 2, 1), 2},
      {"24 bits, 20 used colours", Header(2, 2, 24, kBiRgb, 0, 20), 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sixteen bytes cover the largest picture here: 2 pixels of 24 bits are 6 bytes, padded to 8,
    // times 2 rows.
    PackedBitmap bmp = Read(Concat({InfoHeaderBytes(c.header), TableOf(c.colours), Bytes(16, 0)}));
    ExpectTablePalette(CreateBitmapPalette(bmp), c.colours);
    EXPECT_EQ(bmp.header.used_colours, c.colours);
  }
}

TEST(BitmapPalette, CoreTriplesBecomeEntries) {
  Bytes triples = Triples({{1, 2, 3}, {250, 251, 252}});
  // The picture needs only 4 pixel bytes. The rest brings the file to 12 + 6 + 32 = 50 bytes,
  // because the reader refuses one with fewer than forty.
  PackedBitmap bmp = Read(Concat({CoreHeaderBytes(8, 1, 1), triples, Bytes(32, 0)}));
  BitmapPalette palette = CreateBitmapPalette(bmp);
  ASSERT_EQ(palette.entries.size(), 2u);
  EXPECT_EQ(palette.entries[0], (PaletteEntry{1, 2, 3, 0}));
  EXPECT_EQ(palette.entries[1], (PaletteEntry{250, 251, 252, 0}));
}

TEST(BitmapPalette, WithoutTableTheFixedPalette) {
  for (std::uint16_t bpp : {16, 24, 32}) {
    SCOPED_TRACE(bpp);
    PackedBitmap bmp = Read(Concat({InfoHeaderBytes(Header(1, 1, bpp)), Bytes(4, 0)}));
    BitmapPalette palette = CreateBitmapPalette(bmp);
    EXPECT_EQ(palette.version, 0x300);
    // The checked entries fit index = red + 8 × green + 64 × blue, with steps of 32, 32 and 64.
    // Entry 63 is 7 + 7 × 8, hence 224, 224, 0, and 8 × 8 × 4 levels make 256.
    ASSERT_EQ(palette.entries.size(), 256u);
    // Red steps fastest, then green, then blue.
    EXPECT_EQ(palette.entries[0], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(palette.entries[1], (PaletteEntry{32, 0, 0, 0}));
    EXPECT_EQ(palette.entries[7], (PaletteEntry{224, 0, 0, 0}));
    EXPECT_EQ(palette.entries[8], (PaletteEntry{0, 32, 0, 0}));
    EXPECT_EQ(palette.entries[63], (PaletteEntry{224, 224, 0, 0}));
    EXPECT_EQ(palette.entries[64], (PaletteEntry{0, 0, 64, 0}));
    EXPECT_EQ(palette.entries[255], (PaletteEntry{224, 224, 192, 0}));
    EXPECT_EQ(bmp.header.used_colours, 0u);
  }
}

TEST(BitmapPalette, BitfieldsTableStartsAfterTheMasks) {
  PackedBitmap bmp;
  bmp.header = Header(1, 1, 16, kBiBitfields, 4, 3);
  bmp.colour_count = 3;
  // The three masks take 12 bytes. A palette read from byte 0 would show them as its colours.
  bmp.bits = Concat({MaskBytes(0xF800, 0x07E0, 0x001F), TableOf(3), Bytes(4, 0)});
  ExpectTablePalette(CreateBitmapPalette(bmp), 3);
}

TEST(BitmapPalette, UsedColoursBecomeTheSixteenBitCount) {
  PackedBitmap bmp =
      Read(Concat({InfoHeaderBytes(Header(1, 1, 8, kBiRgb, 0, 0x10003)), TableOf(3), Bytes(4, 0)}));
  ExpectTablePalette(CreateBitmapPalette(bmp), 3);
  // The reader leaves 0x10003 in the header, so the 3 found here was stored by
  // CreateBitmapPalette: the low sixteen bits of that value.
  EXPECT_EQ(bmp.header.used_colours, 3u);
}

TEST(BitmapPalette, TableCutShortGivesBlackEntries) {
  // A packed bitmap put together by hand, not by the reader.
  PackedBitmap bmp;
  bmp.header = Header(1, 1, 8);
  bmp.colour_count = 4;
  // Four colours need 16 bytes and only 8 are there, so entries 2 and 3 lie beyond the data and
  // must not be read from it.
  bmp.bits = TableOf(2);
  BitmapPalette palette = CreateBitmapPalette(bmp);
  ASSERT_EQ(palette.entries.size(), 4u);
  EXPECT_EQ(palette.entries[1], (PaletteEntry{3, 2, 1, 0}));
  EXPECT_EQ(palette.entries[3], (PaletteEntry{}));
}

}  // namespace
}  // namespace korset
