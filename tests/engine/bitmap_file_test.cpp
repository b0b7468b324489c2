// SPDX-License-Identifier: MIT
#include "images/bitmap_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/bitmap_bytes.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using testing::BitmapFile;
using testing::Bytes;
using testing::Concat;
using testing::CoreHeaderBytes;
using testing::FileHeaderBytes;
using testing::Header;
using testing::InfoHeaderBytes;
using testing::LongHeaderBytes;
using testing::MaskBytes;
using testing::Os2HeaderBytes;
using testing::Os2ShortHeaderBytes;
using testing::Quads;
using testing::Triples;

Bytes Span(std::span<const unsigned char> s) {
  return {s.begin(), s.end()};
}

Bytes Sequence(std::size_t n, unsigned char first = 1) {
  Bytes out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(first + i);
  return out;
}

TEST(BitmapFile, UsedColoursSizeTheTableAndThePixelOffsetIsHonoured) {
  // 8 bits per pixel, 16 used colours, and two stray bytes before the pixels.
  Bytes table = Quads({{255, 0, 0}, {0, 255, 0}});
  table.resize(16 * 4, 0x55);
  Bytes pixels = Sequence(8);  // 2 × 2, rows padded to 4 bytes
  Bytes before = Concat({InfoHeaderBytes(Header(2, 2, 8, kBiRgb, 0, 16)), table, {0xEE, 0xEE}});
  auto bmp = ReadBitmapBytes(BitmapFile(before, pixels));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->colour_count, 16);
  EXPECT_EQ(bmp->header.used_colours, 16u);
  EXPECT_EQ(bmp->header.image_size, 8u);  // computed: 4 bytes per row × 2
  EXPECT_EQ(Span(bmp->Table()), table);
  EXPECT_EQ(Span(bmp->Pixels()), pixels);
}

TEST(BitmapFile, WithoutFileHeaderThePixelsFollowTheTable) {
  Bytes pixels = Sequence(8);
  Bytes file = Concat({InfoHeaderBytes(Header(2, 2, 4)), Bytes(16 * 4, 7), pixels});
  auto bmp = ReadBitmapBytes(file);
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->colour_count, 16);
  EXPECT_EQ(bmp->header.used_colours, 16u);  // filled in from the bit count
  EXPECT_EQ(Span(bmp->Pixels()), pixels);

  // A file header whose pixel offset is 0 means the same.
  auto with_zero_offset = ReadBitmapBytes(Concat({FileHeaderBytes(0), file}));
  ASSERT_TRUE(with_zero_offset);
  EXPECT_EQ(with_zero_offset->bits, bmp->bits);
}

TEST(BitmapFile, CoreHeaderIsConvertedAndItsTriplesExpanded) {
  Bytes triples = Triples({{10, 20, 30}, {40, 50, 60}});
  triples.resize(256 * 3, 0x99);
  Bytes pixels = Sequence(6 * 3);  // 5 × 3 at 8 bits: rows of 8 bytes, the file ends early
  Bytes file = Concat({CoreHeaderBytes(5, 3, 8), triples, pixels});
  auto bmp = ReadBitmapBytes(file);
  ASSERT_TRUE(bmp);
  const BitmapInfoHeader& h = bmp->header;
  EXPECT_EQ(h.size, 40u);
  EXPECT_EQ(h.width, 5);
  EXPECT_EQ(h.height, 3);
  EXPECT_EQ(h.planes, 1);
  EXPECT_EQ(h.bit_count, 8);
  EXPECT_EQ(h.compression, kBiRgb);
  EXPECT_EQ(h.image_size, 24u);
  EXPECT_EQ(h.used_colours, 256u);
  EXPECT_EQ(h.important_colours, 256u);
  ASSERT_EQ(bmp->Table().size(), 256u * 4);
  EXPECT_EQ(Span(bmp->Table().first(8)), Quads({{10, 20, 30}, {40, 50, 60}}));
  EXPECT_EQ(Span(bmp->Table().subspan(255 * 4)), (Bytes{0x99, 0x99, 0x99, 0}));
  Bytes expected = pixels;
  expected.resize(24, 0);  // what the file lacks stays zero
  EXPECT_EQ(Span(bmp->Pixels()), expected);
}

TEST(BitmapFile, CoreHeaderWithFileHeaderUsesThePixelOffset) {
  Bytes before = Concat({CoreHeaderBytes(16, 1, 1), Triples({{0, 0, 0}, {255, 255, 255}}),
                         Bytes(30, 0xAB)});  // padding so that 40 header bytes can be read
  Bytes pixels{0xF0, 0x0F, 0, 0};
  auto bmp = ReadBitmapBytes(BitmapFile(before, pixels));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->colour_count, 2);
  EXPECT_EQ(Span(bmp->Table()), Quads({{0, 0, 0}, {255, 255, 255}}));
  EXPECT_EQ(Span(bmp->Pixels()), pixels);
}

TEST(BitmapFile, BitfieldsMasksComeFirstAndThePixelsTwelveBytesLater) {
  Bytes masks = MaskBytes(0xF800, 0x07E0, 0x001F);
  Bytes pixels = Sequence(4);
  for (bool file_header : {true, false}) {
    Bytes before = Concat({InfoHeaderBytes(Header(2, 1, 16, kBiBitfields)), masks});
    auto bmp = ReadBitmapBytes(file_header ? BitmapFile(before, pixels) : Concat({before, pixels}));
    ASSERT_TRUE(bmp) << file_header;
    EXPECT_EQ(bmp->colour_count, 0);
    EXPECT_EQ(bmp->TableSize(), 12u);
    EXPECT_EQ(Span(bmp->Table()), masks);
    EXPECT_EQ(Span(bmp->Pixels()), pixels);
    EXPECT_EQ(bmp->bits.size(), 16u);
  }
}

TEST(BitmapFile, WithoutBitfieldsSixteenAndThirtyTwoBitPixelsFollowTheHeader) {
  // No masks in such a file: the bytes after the header are the pixels,
  // whether or not a pixel offset says so.
  for (std::uint16_t bpp : {16, 32}) {
    Bytes pixels = Sequence(bpp / 8 * 4 * 2);
    Bytes header = InfoHeaderBytes(Header(4, 2, bpp));
    for (const Bytes& file : {Concat({header, pixels}), BitmapFile(header, pixels)}) {
      auto bmp = ReadBitmapBytes(file);
      ASSERT_TRUE(bmp) << bpp;
      EXPECT_EQ(bmp->TableSize(), 0u);
      EXPECT_EQ(Span(bmp->Pixels()), pixels) << bpp;
    }
  }
}

TEST(BitmapFile, HeaderImageSizeIsKeptAndBoundsThePixels) {
  // A run-length picture names its compressed size.
  Bytes rle{2, 1, 0, 1};
  Bytes before =
      Concat({InfoHeaderBytes(Header(4, 4, 8, kBiRle8, 4, 2)), Quads({{0, 0, 0}, {1, 2, 3}})});
  auto bmp = ReadBitmapBytes(BitmapFile(before, Concat({rle, Bytes(10, 0xCC)})));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->header.image_size, 4u);
  EXPECT_EQ(Span(bmp->Pixels()), rle);
}

TEST(BitmapFile, ShortOrMisplacedPixelsLeaveZeros) {
  Bytes header = InfoHeaderBytes(Header(3, 2, 24));  // rows of 12 bytes
  auto short_file = ReadBitmapBytes(Concat({header, Sequence(5)}));
  ASSERT_TRUE(short_file);
  Bytes expected = Sequence(5);
  expected.resize(24, 0);
  EXPECT_EQ(Span(short_file->Pixels()), expected);

  auto beyond_end = ReadBitmapBytes(Concat({FileHeaderBytes(100000), header, Sequence(24)}));
  ASSERT_TRUE(beyond_end);
  EXPECT_EQ(Span(beyond_end->Pixels()), Bytes(24, 0));

  // The bytes a 16-bit header is followed by are taken as masks first; they
  // must not show through when the pixels are missing.
  auto sixteen = ReadBitmapBytes(
      Concat({FileHeaderBytes(100000), InfoHeaderBytes(Header(2, 2, 16)), Sequence(12)}));
  ASSERT_TRUE(sixteen);
  EXPECT_EQ(Span(sixteen->Pixels()), Bytes(8, 0));
}

TEST(BitmapFile, NegativeHeightReadsWhenTheHeaderGivesTheImageSize) {
  auto bmp = ReadBitmapBytes(Concat({InfoHeaderBytes(Header(1, -2, 32, kBiRgb, 8)), Sequence(8)}));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->header.height, -2);
  EXPECT_EQ(Span(bmp->Pixels()), Sequence(8));
}

TEST(BitmapFile, UsedColourCountIsSixteenBits) {
  // 0x10010 counts as 16 entries; the header keeps its own value.
  auto bmp = ReadBitmapBytes(Concat(
      {InfoHeaderBytes(Header(1, 1, 8, kBiRgb, 0, 0x10010)), Bytes(16 * 4, 1), {9, 0, 0, 0}}));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->colour_count, 16);
  EXPECT_EQ(bmp->header.used_colours, 0x10010u);
  EXPECT_EQ(Span(bmp->Pixels()), (Bytes{9, 0, 0, 0}));
}

TEST(BitmapFile, EveryHeaderThatExtendsTheFortyByteOneReadsAsIt) {
  // 8 bits per pixel, 2 used colours, a stray byte before the pixels; with
  // the file header's offset, and without (pixels right after the table).
  const BitmapInfoHeader h = Header(2, 2, 8, kBiRgb, 0, 2);
  const Bytes table = Quads({{255, 0, 0}, {0, 0, 255}});
  const Bytes pixels = Sequence(8);
  auto reference = ReadBitmapBytes(BitmapFile(Concat({InfoHeaderBytes(h), table}), pixels));
  ASSERT_TRUE(reference);
  struct Case {
    const char* what;
    Bytes header;
  };
  const Case cases[] = {
      {"52 bytes", LongHeaderBytes(h, kV2HeaderSize)},
      {"56 bytes", LongHeaderBytes(h, kV3HeaderSize)},
      {"108 bytes", LongHeaderBytes(h, kV4HeaderSize, 0xFF0000, 0xFF00, 0xFF, 0xFF000000)},
      {"124 bytes", LongHeaderBytes(h, kV5HeaderSize)},
      {"64 bytes, OS/2", Os2HeaderBytes(h)},
  };
  for (const Case& c : cases) {
    for (bool file_header : {true, false}) {
      auto bmp = ReadBitmapBytes(file_header ? BitmapFile(Concat({c.header, table, {0xEE}}), pixels)
                                             : Concat({c.header, table, pixels}));
      ASSERT_TRUE(bmp) << c.what;
      EXPECT_EQ(bmp->header, reference->header) << c.what;
      EXPECT_EQ(bmp->header.size, kInfoHeaderSize) << c.what;
      EXPECT_EQ(bmp->bits, reference->bits) << c.what << (file_header ? " with" : " without");
    }
  }
}

TEST(BitmapFile, MasksInsideALongerHeaderAreTheBitfieldsMasks) {
  // Sixteen bits, 5-6-5, in each header that carries masks: the masks lead
  // the packed table as a 40-byte file's do, and no mask bytes are read
  // from after the header, where the pixels already are.
  const BitmapInfoHeader h = Header(2, 1, 16, kBiBitfields);
  const Bytes pixels{0x00, 0xF8, 0x1F, 0x00};
  for (std::uint32_t size : {kV2HeaderSize, kV3HeaderSize, kV4HeaderSize, kV5HeaderSize}) {
    auto bmp = ReadBitmapBytes(Concat({LongHeaderBytes(h, size, 0xF800, 0x07E0, 0x001F), pixels}));
    ASSERT_TRUE(bmp) << size;
    EXPECT_EQ(Span(bmp->Table()), MaskBytes(0xF800, 0x07E0, 0x001F)) << size;
    EXPECT_EQ(Span(bmp->Pixels()), pixels) << size;
  }

  // Under BI_RGB the masks are not used: nothing is put before the pixels.
  auto plain = ReadBitmapBytes(Concat(
      {LongHeaderBytes(Header(1, 1, 32), kV5HeaderSize, 0xFF, 0xFF00, 0xFF0000), Sequence(4)}));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Table().size(), 0u);
  EXPECT_EQ(Span(plain->Pixels()), Sequence(4));
}

TEST(BitmapFile, Os2HeadersOfSixteenAndSixtyFourBytes) {
  // The short header: 32-bit sizes, 4-byte colour entries, 2^bits colours,
  // and a file that may be shorter than forty bytes after it.
  auto one_bit = ReadBitmapBytes(BitmapFile(
      Concat({Os2ShortHeaderBytes(9, 2, 1), Quads({{1, 2, 3}, {4, 5, 6}})}), Sequence(8)));
  ASSERT_TRUE(one_bit);
  EXPECT_EQ(one_bit->header, Header(9, 2, 1, kBiRgb, 8, 2));
  EXPECT_EQ(Span(one_bit->Table()), Quads({{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(Span(one_bit->Pixels()), Sequence(8));
  auto tiny = ReadBitmapBytes(Concat({Os2ShortHeaderBytes(1, 1, 24), Bytes{7, 8, 9, 0}}));
  ASSERT_TRUE(tiny);
  EXPECT_EQ(Span(tiny->Pixels()), (Bytes{7, 8, 9, 0}));

  // The long one numbers Huffman 3 and 24-bit run-length 4: never bit
  // fields, never JPEG; its run-length 8 and 4 are ours.
  struct Case {
    std::uint32_t in_file;
    std::uint32_t read_as;
  };
  for (const Case c : {Case{3, kOs2Huffman1d}, Case{4, kOs2Rle24}, Case{1, kBiRle8}}) {
    auto bmp =
        ReadBitmapBytes(Concat({Os2HeaderBytes(Header(4, 4, 1, c.in_file, 16)), Bytes(24, 0)}));
    ASSERT_TRUE(bmp) << c.in_file;
    EXPECT_EQ(bmp->header.compression, c.read_as);
    EXPECT_EQ(bmp->TableSize(), 8u);  // two colours, no masks
  }
}

TEST(BitmapFile, RefusedFiles) {
  BitmapInfoHeader odd_size = Header(1, 1, 24);
  odd_size.size = 20;
  BitmapInfoHeader huge_size = Header(1, 1, 24);
  huge_size.size = 200;
  const Bytes v4 = LongHeaderBytes(Header(1, 1, 24), kV4HeaderSize);
  BitmapInfoHeader zero_size = Header(1, 1, 24);
  zero_size.size = 0;
  const Bytes full_header = InfoHeaderBytes(Header(1, 1, 24));
  Bytes pixels(64, 0);
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"file header only", FileHeaderBytes(54)},
      {"39 header bytes", Bytes(full_header.begin(), full_header.end() - 1)},
      {"header size 20", Concat({InfoHeaderBytes(odd_size), pixels})},
      {"header size 200", Concat({InfoHeaderBytes(huge_size), pixels, pixels, pixels, pixels})},
      {"108-byte header cut short", Bytes(v4.begin(), v4.end() - 1)},
      {"16-byte header cut short", Bytes(15, 0x10)},
      {"header size 0", Concat({InfoHeaderBytes(zero_size), pixels})},
      // Forty bytes are read before the header size is looked at.
      {"core header in a tiny file", Concat({CoreHeaderBytes(1, 1, 24), Bytes(27, 0)})},
      {"negative height, no image size", Concat({InfoHeaderBytes(Header(4, -4, 8)), pixels})},
      {"zero width, no image size", Concat({InfoHeaderBytes(Header(0, 4, 8)), pixels})},
      {"zero bit count, no image size", Concat({InfoHeaderBytes(Header(4, 4, 0)), pixels})},
      {"negative width, no image size", Concat({InfoHeaderBytes(Header(-4, 4, 24)), pixels})},
      {"image size beyond 32 bits", Concat({InfoHeaderBytes(Header(0x10000, 0x10000, 8)), pixels})},
      {"image size overflows 64 bits",
       Concat({InfoHeaderBytes(Header(0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF)), pixels})},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadBitmapBytes(c.file)) << c.what;
}

TEST(BitmapFile, HostileSizesAllocateNoMoreThanTheFileAndThePictureNeed) {
  // Claims of gigabytes from a file of a few dozen bytes.
  Bytes pixels = Sequence(16);
  struct Case {
    const char* what;
    BitmapInfoHeader header;
    std::size_t pixel_area;
  };
  const Case cases[] = {
      {"huge image size, small picture", Header(2, 2, 24, kBiRgb, 0xFFFFFFFF), 16},
      {"huge image size, huge picture", Header(1 << 20, 1 << 20, 32, kBiRgb, 0xFFFFFFFF), 16},
      {"huge picture, its size given", Header(100000, 100000, 24, kBiRgb, 0xF0000000), 16},
      {"huge bit count", Header(4, 4, 0xFFFF, kBiRgb, 0x80000000), 16},
      // Within the limits, a short file still gets its whole zero-filled area.
      {"picture within the limits", Header(8, 8, 32, kBiRgb, 0xFFFFFFFF), 256},
  };
  for (const Case& c : cases) {
    auto bmp = ReadBitmapBytes(Concat({InfoHeaderBytes(c.header), pixels}));
    ASSERT_TRUE(bmp) << c.what;
    EXPECT_EQ(bmp->Pixels().size(), c.pixel_area) << c.what;
    EXPECT_EQ(Span(bmp->Pixels().first(16)), pixels) << c.what;
    EXPECT_EQ(bmp->header.image_size, c.header.image_size) << c.what;
  }

  // The limits decide what counts as a picture worth zero-filling.
  BitmapLimits small{.max_dimension = 4};
  auto bmp = ReadBitmapBytes(Concat({InfoHeaderBytes(Header(8, 8, 32)), pixels}), small);
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->Pixels().size(), 16u);
  EXPECT_EQ(bmp->header.image_size, 256u);
  // So does the pixel budget, which also bounds what is taken from a file
  // that holds more.
  const BitmapLimits budget{.max_pixel_bytes = 64};
  bmp = ReadBitmapBytes(Concat({InfoHeaderBytes(Header(8, 8, 32)), pixels}), budget);
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->Pixels().size(), 16u);
  bmp = ReadBitmapBytes(Concat({InfoHeaderBytes(Header(8, 8, 32)), Bytes(300, 7)}), budget);
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->Pixels().size(), 64u);
  // A picture of a gigabyte, named by its header alone, gets no zeros.
  bmp = ReadBitmapBytes(InfoHeaderBytes(Header(16384, 16384, 24)));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->Pixels().size(), 0u);

  // 65535 colours: the table is its full 256 KiB, zero where the file ends.
  auto colours = ReadBitmapBytes(
      Concat({InfoHeaderBytes(Header(1, 1, 8, kBiRgb, 0, 0xFFFF)), Bytes(8, 0x11)}));
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->Table().size(), 0xFFFFu * 4);
  EXPECT_EQ(colours->Table()[7], 0x11);
  EXPECT_EQ(colours->Table()[8], 0);
  EXPECT_EQ(Span(colours->Pixels()), Bytes(4, 0));
}

TEST(BitmapFile, GetBitmapHeaderFillsInImageSizeAndUsedColours) {
  PackedBitmap bmp;
  bmp.header = Header(3, 5, 4);
  BitmapInfoHeader h = GetBitmapHeader(bmp);
  EXPECT_EQ(h.width, 3);
  EXPECT_EQ(h.height, 5);
  EXPECT_EQ(h.image_size, 20u);
  EXPECT_EQ(h.used_colours, 16u);

  bmp.header = Header(3, 5, 24, kBiRgb, 99, 7);
  h = GetBitmapHeader(bmp);
  EXPECT_EQ(h.image_size, 99u);
  EXPECT_EQ(h.used_colours, 7u);

  auto read = ReadBitmapBytes(Concat({InfoHeaderBytes(Header(32, 16, 24)), Bytes(32 * 3 * 16, 0)}));
  ASSERT_TRUE(read);
  EXPECT_EQ(GetBitmapHeader(*read), read->header);
}

TEST(BitmapFile, ReadsRealFilesLikeBytes) {
  testing::TempDir dir("bitmap");
  Bytes file = BitmapFile(Concat({InfoHeaderBytes(Header(2, 2, 1)), Quads({{0, 0, 0}, {9, 9, 9}})}),
                          Bytes{0x80, 0, 0, 0, 0x40, 0, 0, 0});
  auto path = dir.Write("Pic.bmp", std::string(file.begin(), file.end()));
  auto from_file = ReadBitmapFile(path);
  auto from_bytes = ReadBitmapBytes(file);
  ASSERT_TRUE(from_file);
  ASSERT_TRUE(from_bytes);
  EXPECT_EQ(from_file->header, from_bytes->header);
  EXPECT_EQ(from_file->bits, from_bytes->bits);

  // A short file on disk zero-fills as bytes do.
  Bytes cut(file.begin(), file.end() - 5);
  auto cut_path = dir.Write("cut.bmp", std::string(cut.begin(), cut.end()));
  auto cut_file = ReadBitmapFile(cut_path);
  ASSERT_TRUE(cut_file);
  EXPECT_EQ(cut_file->bits, ReadBitmapBytes(cut)->bits);

  EXPECT_FALSE(ReadBitmapFile(dir.path() / "missing.bmp"));
  EXPECT_FALSE(ReadBitmapFile(dir.path()));
  auto junk = dir.Write("junk.bmp", "not a bitmap at all, but long enough to read forty bytes");
  EXPECT_FALSE(ReadBitmapFile(junk));
}

}  // namespace
}  // namespace korset
