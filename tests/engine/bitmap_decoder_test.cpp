// SPDX-License-Identifier: MIT
#include "images/bitmap_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/bitmap_bytes.h"

namespace korset {
namespace {

using testing::BitmapFile;
using testing::Bytes;
using testing::Concat;
using testing::Header;
using testing::InfoHeaderBytes;
using testing::LongHeaderBytes;
using testing::MaskBytes;
using testing::Os2HeaderBytes;
using testing::PutU16;
using testing::PutU32;
using testing::Quads;

/// Pixels as 0xRRGGBB, rows top-down.
using Picture = std::vector<std::uint32_t>;

// Black is kept out of the colour table, so a pixel that was never drawn, or whose index is too
// large, can be told from one with index 0, which is kC0.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kC0 = 0x0A141E, kC1 = 0xC86432, kC2 = 0x112233, kC3 = 0xFFEEDD,
                        kC4 = 0x405060, kC5 = 0x01FF02;
// Entry n is the colour kCn, so expected pictures can be read as lists of indexes. The triples are
// given as red, green, blue.
const Bytes kTable = Quads({{0x0A, 0x14, 0x1E},
                            {0xC8, 0x64, 0x32},
                            {0x11, 0x22, 0x33},
                            {0xFF, 0xEE, 0xDD},
                            {0x40, 0x50, 0x60},
                            {0x01, 0xFF, 0x02}});

// Packs each group of four bytes, red, green, blue and alpha, into one number. It also checks
// every alpha, so each test that uses it proves that the picture is opaque.
Picture PictureOf(const RgbaImage& image) {
  Picture out;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    EXPECT_EQ(image.pixels[i + 3], 255) << "alpha of pixel " << i / 4;
    out.push_back(std::uint32_t{image.pixels[i]} << 16 | std::uint32_t{image.pixels[i + 1]} << 8 |
                  image.pixels[i + 2]);
  }
  return out;
}

/// Reads `file` and decodes it; an empty picture when either fails.
Picture Decode(const Bytes& file, int width, int height) {
  auto bmp = ReadBitmapBytes(file);
  EXPECT_TRUE(bmp);
  // The ASSERT macros return without a value and cannot be used in a function that returns one.
  // The expectation records the failure, and the empty picture keeps the missing result from being
  // used.
  if (!bmp) return {};
  auto image = DecodeBitmap(*bmp);
  EXPECT_TRUE(image);
  if (!image) return {};
  EXPECT_EQ(image->width, width);
  EXPECT_EQ(image->height, height);
  // The width is widened first, so the product is computed in size_t and not in int.
  EXPECT_EQ(image->pixels.size(), std::size_t(width) * height * 4);
  return PictureOf(*image);
}

Bytes Words(std::initializer_list<std::uint16_t> words) {
  Bytes out;
  for (auto w : words) PutU16(out, w);
  return out;
}

Bytes Dwords(std::initializer_list<std::uint32_t> dwords) {
  Bytes out;
  for (auto d : dwords) PutU32(out, d);
  return out;
}

TEST(BitmapDecoder, OneBitRowsArePaddedAndBottomUp) {
  // Rows of 10 pixels take 4 bytes; the first row in the file is the bottom one.
  Bytes pixels{0xAA, 0x80, 0xFF, 0xFF, 0xC0, 0x40, 0xFF, 0xFF};
  // Ten pixels need two bytes, padded to four. AA 80 is 10101010 10, the alternating bottom row;
  // C0 40 is 11000000 01, the top row. The FF padding would show up as kC1 if it were read as
  // pixels.
  Picture got = Decode(BitmapFile(Concat({InfoHeaderBytes(Header(10, 2, 1)),
                                          Quads({{0x0A, 0x14, 0x1E}, {0xC8, 0x64, 0x32}})}),
                                  pixels),
                       10, 2);
  Picture expected{kC1, kC1, kC0, kC0, kC0, kC0, kC0, kC0, kC0, kC1,   // top
                   kC1, kC0, kC1, kC0, kC1, kC0, kC1, kC0, kC1, kC0};  // bottom
  EXPECT_EQ(got, expected);
}

TEST(BitmapDecoder, FourBitIndexesBeyondTheTableAreBlack) {
  Bytes table = Quads({{0x0A, 0x14, 0x1E}, {0xC8, 0x64, 0x32}});
  // The high half of each byte comes first, so 01 50 gives the indexes 0, 1 and 5. The header
  // declares two colours, so 5 has no entry and becomes black; the last half byte is padding.
  Bytes file = BitmapFile(Concat({InfoHeaderBytes(Header(3, 1, 4, kBiRgb, 0, 2)), table}),
                          Bytes{0x01, 0x50, 0, 0});
  EXPECT_EQ(Decode(file, 3, 1), (Picture{kC0, kC1, kBlack}));
}

TEST(BitmapDecoder, EightBitTopDownAndBottomUp) {
  // Each row is two indexes and two bytes of padding. The 9 is beyond the six colours, so padding
  // taken for pixels would come out black.
  Bytes pixels{0, 1, 9, 9, 2, 3, 9, 9};
  Bytes bottom_up =
      BitmapFile(Concat({InfoHeaderBytes(Header(2, 2, 8, kBiRgb, 0, 6)), kTable}), pixels);
  // The negative height marks rows stored from the top down, and the picture still has a height of
  // 2. Only the order of the rows may differ between the two results.
  Bytes top_down =
      BitmapFile(Concat({InfoHeaderBytes(Header(2, -2, 8, kBiRgb, 8, 6)), kTable}), pixels);
  EXPECT_EQ(Decode(bottom_up, 2, 2), (Picture{kC2, kC3, kC0, kC1}));
  EXPECT_EQ(Decode(top_down, 2, 2), (Picture{kC0, kC1, kC2, kC3}));
}

TEST(BitmapDecoder, SixteenBitsDefaultToFiveFiveFive) {
  // 4210 holds 16 in each five-bit channel, and 16 * 255 / 31 is 131.6, rounded to 132 or 84 in
  // hex. Five pixels take ten bytes, so the sixth word is the padding of the row.
  Bytes pixels = Words({0x7C00, 0x03E0, 0x001F, 0x4210, 0x8000, 0});  // top bit unused
  EXPECT_EQ(Decode(Concat({InfoHeaderBytes(Header(5, 1, 16)), pixels}), 5, 1),
            (Picture{0xFF0000, 0x00FF00, 0x0000FF, 0x848484, kBlack}));
}

TEST(BitmapDecoder, SixteenBitBitfields) {
  Bytes before =
      Concat({InfoHeaderBytes(Header(4, 1, 16, kBiBitfields)), MaskBytes(0xF800, 0x07E0, 0x001F)});
  // The third pixel shows that each channel is scaled by its own width: green is 32 of 63, which
  // gives 82 in hex, and blue is 16 of 31, which gives 84.
  Bytes pixels = Words({0xF800, 0x07E0, 0x0410, 0xFFFF});
  EXPECT_EQ(Decode(BitmapFile(before, pixels), 4, 1),
            (Picture{0xFF0000, 0x00FF00, 0x008284, 0xFFFFFF}));
}

TEST(BitmapDecoder, TwentyFourBitsAreBlueGreenRedWithPaddedRows) {
  // A row has six bytes of pixels and two of padding. The first three bytes, 01 02 03, are blue,
  // green and red of the bottom left pixel, so it appears third in the result as 030201.
  Bytes pixels{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xEE, 0xEE,
               0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0xEE, 0xEE};
  EXPECT_EQ(Decode(Concat({InfoHeaderBytes(Header(2, 2, 24)), pixels}), 2, 2),
            (Picture{0x302010, 0x605040, 0x030201, 0x060504}));
}

TEST(BitmapDecoder, ThirtyTwoBits) {
  // Without masks: blue, green, red and an ignored fourth byte.
  Bytes plain = Concat({InfoHeaderBytes(Header(2, 1, 32)), Bytes{1, 2, 3, 0, 4, 5, 6, 0x80}});
  // The fourth bytes are 00 and 80, and both pixels must still come out fully opaque.
  EXPECT_EQ(Decode(plain, 2, 1), (Picture{0x030201, 0x060504}));

  // Swapped byte masks, and 10-bit channels.
  Bytes swapped = BitmapFile(
      Concat({InfoHeaderBytes(Header(1, 1, 32, kBiBitfields)), MaskBytes(0xFF, 0xFF00, 0xFF0000)}),
      Dwords({0x00332211}));
  // Here the red mask covers the low byte, so red is 11 and blue is 33; the usual order would give
  // 332211.
  EXPECT_EQ(Decode(swapped, 1, 1), (Picture{0x112233}));
  Bytes ten_bit = BitmapFile(Concat({InfoHeaderBytes(Header(2, 1, 32, kBiBitfields)),
                                     MaskBytes(0x3FF00000, 0x000FFC00, 0x000003FF)}),
                             Dwords({0x3FF00000 | 0x200 << 10, 0x000003FF}));
  // Full scale stays full scale: 3FF becomes FF. Half scale, 200 in hex, is 512 * 255 / 1023,
  // about 127.6, and is rounded to 80 in hex.
  EXPECT_EQ(Decode(ten_bit, 2, 1), (Picture{0xFF8000, 0x0000FF}));
}

TEST(BitmapDecoder, ChannelsWiderThanEightBitsAreRoundedNotCut) {
  // 10-bit channels: 3 is nearer 1 than 0, 0x103 nearer 0x41 than 0x40.
  Bytes ten_bit = BitmapFile(Concat({InfoHeaderBytes(Header(2, 1, 32, kBiBitfields)),
                                     MaskBytes(0x3FF00000, 0x000FFC00, 0x000003FF)}),
                             Dwords({3u << 20 | 0x103u << 10 | 0x3FF, 0x3FEu << 20}));
  // Red is 3 * 255 / 1023, about 0.75, so 1, where dropping the two low bits would give 0. Green
  // is 259 * 255 / 1023, about 64.6, so 65 or 41 in hex, where dropping bits would give 40.
  EXPECT_EQ(Decode(ten_bit, 2, 1), (Picture{0x0141FF, 0xFF0000}));
  // A 16-bit channel: 0x81 of 0xFFFF is just over half a level.
  Bytes sixteen_bit = BitmapFile(Concat({InfoHeaderBytes(Header(1, 1, 32, kBiBitfields)),
                                         MaskBytes(0xFFFF0000, 0x0000FF00, 0x000000FF)}),
                                 Dwords({0x0081u << 16 | 0x7F00 | 0x01}));
  // Red is 129 * 255 / 65535, about 0.502, which rounds up to 1. Green and blue already have eight
  // bits and must pass through unchanged.
  EXPECT_EQ(Decode(sixteen_bit, 1, 1), (Picture{0x017F01}));
}

TEST(BitmapDecoder, LongerHeadersDecodeWithTheirOwnMasks) {
  // A 32-bit picture as image editors save it today: a 124-byte header
  // whose masks put red in the low byte, and an alpha byte that is ignored.
  Bytes swapped = BitmapFile(LongHeaderBytes(Header(2, 1, 32, kBiBitfields), kV5HeaderSize, 0xFF,
                                             0xFF00, 0xFF0000, 0xFF000000),
                             Dwords({0x80332211, 0x00000000}));
  // The two alpha bytes are 80 and 00. Neither may reach the image, since the helper expects each
  // pixel to be opaque.
  EXPECT_EQ(Decode(swapped, 2, 1), (Picture{0x112233, kBlack}));
  // 16 bits, 5-6-5, in a 56-byte header.
  Bytes five_six_five = Concat(
      {LongHeaderBytes(Header(3, 1, 16, kBiBitfields), kV3HeaderSize, 0xF800, 0x07E0, 0x001F),
       Words({0xF800, 0x07E0, 0x001F, 0})});
  // Three pixels take six bytes, so the fourth word only fills the row to eight.
  EXPECT_EQ(Decode(five_six_five, 3, 1), (Picture{0xFF0000, 0x00FF00, 0x0000FF}));
  // OS/2 2.x, 4 bits in a 64-byte header.
  Bytes os2 = BitmapFile(Concat({Os2HeaderBytes(Header(3, 1, 4, kBiRgb, 0, 6)), kTable}),
                         Bytes{0x01, 0x50, 0, 0});
  // The bytes are those of the earlier four-bit test, but this table has six colours, so index 5
  // now finds kC5 instead of black.
  EXPECT_EQ(Decode(os2, 3, 1), (Picture{kC0, kC1, kC5}));
}

TEST(BitmapDecoder, MasksMustBeContiguousAndMayBeEmpty) {
  Bytes pixels = Dwords({0xFFFFFFFF});
  // Reading must succeed whatever the masks are, so a refusal is known to come from decoding. The
  // lambda returns the image, hence an expectation and an explicit empty result instead of an
  // assertion.
  auto decode = [&](Bytes masks) {
    auto bmp = ReadBitmapBytes(
        BitmapFile(Concat({InfoHeaderBytes(Header(1, 1, 32, kBiBitfields)), masks}), pixels));
    EXPECT_TRUE(bmp);
    return bmp ? DecodeBitmap(*bmp) : std::nullopt;
  };
  // F0F000 has a gap between its set bits, so it does not describe one channel value.
  EXPECT_FALSE(decode(MaskBytes(0xF0F000, 0xFF00, 0xFF)));
  auto no_green = decode(MaskBytes(0xFF0000, 0, 0xFF));
  ASSERT_TRUE(no_green);
  // An empty mask is not a gap: green is simply 0 everywhere, and the other channels decode as
  // usual.
  EXPECT_EQ(PictureOf(*no_green), (Picture{0xFF00FF}));
}

TEST(BitmapDecoder, RunLengthEightBit) {
  Bytes rle{
      3, 1, 0, 3, 2, 3, 2, 0,  // bottom row: three 1s, then 2 3 2 as they are (padded)
      0, 0,                    // end of line
      8, 3,                    // a run longer than the row is cut, not wrapped
      0, 0,                    //
      0, 2, 1, 1,              // delta: one right, one up; row 2 is skipped
      0, 4, 1, 2, 3, 1,        // four as they are, no padding needed
      0, 1,                    // end of bitmap
      5, 1,                    // ignored
  };
  Bytes file = BitmapFile(
      Concat({InfoHeaderBytes(Header(6, 4, 8, kBiRle8, static_cast<std::uint32_t>(rle.size()), 6)),
              kTable}),
      rle);
  const auto B = kBlack;
  // After the second end of line the position is column 0 of row 2, counted from the bottom. The
  // delta moves it to column 1 of row 3, so the four indexes fill columns 1 to 4, and both ends of
  // the top row stay black, as does all of row 2.
  EXPECT_EQ(Decode(file, 6, 4), (Picture{B,   kC1, kC2, kC3, kC1, B,       // top
                                         B,   B,   B,   B,   B,   B,       //
                                         kC3, kC3, kC3, kC3, kC3, kC3,     //
                                         kC1, kC1, kC1, kC2, kC3, kC2}));  // bottom
}

TEST(BitmapDecoder, RunLengthFourBit) {
  // A run alternates between the two halves of its byte, so 5 and 12 give 1 2 1 2 1. After a zero,
  // the values 0, 1 and 2 are commands, so a stretch of indexes as they are has at least three.
  // Such a stretch fills an even number of bytes: five half bytes take three, and one more is
  // added.
  Bytes rle{
      5, 0x12,                       // 1 2 1 2 1
      0, 0,                          //
      0, 3,    0x34, 0x50,           // three nibbles in two bytes
      0, 5,    0x12, 0x34, 0x50, 0,  // five nibbles, padded; the last two fall off
      0, 1,
  };
  Bytes file = BitmapFile(
      Concat({InfoHeaderBytes(Header(5, 2, 4, kBiRle4, static_cast<std::uint32_t>(rle.size()), 6)),
              kTable}),
      rle);
  // The top row takes 3 4 5 from the first stretch and 1 2 from the second. Columns past the width
  // are dropped and do not continue in another row.
  EXPECT_EQ(Decode(file, 5, 2), (Picture{kC3, kC4, kC5, kC1, kC2,     // top
                                         kC1, kC2, kC1, kC2, kC1}));  // bottom
}

TEST(BitmapDecoder, RunLengthDataCutShortDecodesWhatIsThere) {
  struct Case {
    const char* what;
    Bytes rle;
    Picture expected;
  };
  const auto B = kBlack;
  // The expected rows are listed top first, while the data starts at the bottom. In the first case
  // five indexes are announced and two are present, so two pixels are drawn. In the last, the
  // delta goes up nine rows in a picture of two, so the runs after it must be passed over without
  // writing.
  const Case cases[] = {
      {"inside an absolute run", {0, 5, 1, 2}, {B, B, B, kC1, kC2, B}},
      {"inside a delta", {2, 3, 0, 2, 1}, {B, B, B, kC3, kC3, B}},
      {"no end of bitmap", {1, 1, 0, 0, 1, 2}, {kC2, B, B, kC1, B, B}},
      {"rows beyond the picture", {0, 2, 0, 9, 3, 1, 0, 0, 0, 0, 0, 0, 4, 4}, {B, B, B, B, B, B}},
  };
  for (const Case& c : cases) {
    // The packed form is filled in directly, so the decoder receives the data exactly as cut, with
    // no file reader in between.
    PackedBitmap bmp;
    bmp.header = Header(3, 2, 8, kBiRle8, static_cast<std::uint32_t>(c.rle.size()), 6);
    bmp.colour_count = 6;
    bmp.bits = Concat({kTable, c.rle});
    auto image = DecodeBitmap(bmp);
    ASSERT_TRUE(image) << c.what;
    EXPECT_EQ(PictureOf(*image), c.expected) << c.what;
  }
}

TEST(BitmapDecoder, ShortPixelDataReadsAsZeros) {
  // Packed by hand with only the bottom row: the top row is index 0.
  PackedBitmap indexed;
  indexed.header = Header(2, 2, 8, kBiRgb, 8, 6);
  indexed.colour_count = 6;
  // A row takes four bytes and only three are given. The missing ones read as index 0, which is
  // looked up in the table, so the top row is kC0 and not black.
  indexed.bits = Concat({kTable, Bytes{1, 2, 0}});
  auto image = DecodeBitmap(indexed);
  ASSERT_TRUE(image);
  EXPECT_EQ(PictureOf(*image), (Picture{kC0, kC0, kC1, kC2}));

  PackedBitmap rgb;
  rgb.header = Header(2, 1, 24, kBiRgb, 8);
  rgb.bits = {1, 2, 3, 4};
  image = DecodeBitmap(rgb);
  ASSERT_TRUE(image);
  // The second pixel has only its blue byte, 04; its green and red read as zero.
  EXPECT_EQ(PictureOf(*image), (Picture{0x030201, 0x000004}));
}

TEST(BitmapDecoder, RefusesWhatItCannotDecode) {
  struct Case {
    const char* what;
    BitmapInfoHeader header;
  };
  const Case cases[] = {
      {"2 bits", Header(4, 4, 2, kBiRgb, 64)},
      {"0 bits", Header(4, 4, 0, kBiRgb, 64)},
      {"24-bit bitfields", Header(4, 4, 24, kBiBitfields, 64)},
      {"8-bit bitfields", Header(4, 4, 8, kBiBitfields, 64)},
      {"run-length 8 at 4 bits", Header(4, 4, 4, kBiRle8, 64)},
      {"run-length 4 at 8 bits", Header(4, 4, 8, kBiRle4, 64)},
      {"top-down run-length", Header(4, -4, 8, kBiRle8, 64)},
      {"64 bits", Header(4, 4, 64, kBiRgb, 128)},
      {"JPEG inside", Header(4, 4, 24, kBiJpeg, 64)},
      {"PNG inside", Header(4, 4, 32, kBiPng, 64)},
      {"alpha bit fields", Header(4, 4, 32, 6, 64)},
      {"OS/2 Huffman", Header(4, 4, 1, kOs2Huffman1d, 64)},
      {"OS/2 24-bit run-length", Header(4, 4, 24, kOs2Rle24, 64)},
      {"compression 99", Header(4, 4, 24, 99, 64)},
      {"zero width", Header(0, 4, 24, kBiRgb, 64)},
      {"negative width", Header(-4, 4, 24, kBiRgb, 64)},
      {"zero height", Header(4, 0, 24, kBiRgb, 64)},
      {"too wide", Header(16385, 1, 24, kBiRgb, 64)},
      {"too tall, top-down", Header(1, -16385, 24, kBiRgb, 64)},
      {"most negative height", Header(1, INT32_MIN, 24, kBiRgb, 64)},
  };
  for (const Case& c : cases) {
    PackedBitmap bmp;
    bmp.header = c.header;
    // Room for four rows of four 32-bit pixels, 64 bytes, and for three masks of four bytes. The
    // zeros are harmless as data, so what is being refused is the header.
    bmp.bits.assign(64 + 12, 0);
    // The refusals have to come before any size is computed. The most negative height is the
    // sharpest case, because its positive counterpart does not fit in 32 bits and a plain negation
    // would overflow.
    EXPECT_FALSE(DecodeBitmap(bmp)) << c.what;
  }

  PackedBitmap small;
  small.header = Header(5, 4, 24, kBiRgb, 64);
  small.bits.assign(64, 0);
  // The height equals the limit in both tries, so only the width decides: 5 is refused and 4 is
  // accepted, which makes the limit inclusive.
  EXPECT_FALSE(DecodeBitmap(small, BitmapLimits{.max_dimension = 4}));
  // Four pixels of three bytes need 48 bytes in all, fewer than the 64 still declared, so surplus
  // data does not prevent decoding.
  small.header.width = 4;
  EXPECT_TRUE(DecodeBitmap(small, BitmapLimits{.max_dimension = 4}));
}

}  // namespace
}  // namespace korset
