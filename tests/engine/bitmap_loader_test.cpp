// SPDX-License-Identifier: MIT
#include "images/bitmap_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bitmap_bytes.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using testing::BitmapFile;
using testing::Bytes;
using testing::Concat;
using testing::Header;
using testing::InfoHeaderBytes;
using testing::Quads;

class BitmapLoader : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    return dir_.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  testing::TempDir dir_{"loader"};
};

TEST_F(BitmapLoader, AShownBitmapTellsNothing) {
  LoadedBitmap loaded = LoadBitmapFile(Write(
      "ok.bmp", BitmapFile(InfoHeaderBytes(Header(2, 1, 24)), Bytes{1, 2, 3, 4, 5, 6, 0, 0})));
  ASSERT_TRUE(loaded.image);
  EXPECT_EQ(loaded.image->width, 2);
  EXPECT_FALSE(loaded.cannot_show);
}

TEST_F(BitmapLoader, AFileThatCannotBeReadIsQuiet) {
  Bytes unknown_header = InfoHeaderBytes(Header(1, 1, 24));
  unknown_header[0] = 20;
  for (const std::filesystem::path& file :
       {dir_.path() / "missing.bmp", Write("odd.bmp", Concat({unknown_header, Bytes(40, 0)})),
        Write("text.bmp", Bytes(60, 'x'))}) {
    const LoadedBitmap loaded = LoadBitmapFile(file);
    EXPECT_FALSE(loaded.image) << file;
    EXPECT_FALSE(loaded.cannot_show) << file;
  }
}

TEST_F(BitmapLoader, ABitmapReadButNotShownAsksForTheErrorBox) {
  const Bytes four = Quads({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  // What a JPEG or PNG stream begins with, as such files hold them.
  const Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0};
  const Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'};
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"2 bits",
       BitmapFile(Concat({InfoHeaderBytes(Header(4, 1, 2)), four}), Bytes{0x1B, 0, 0, 0})},
      {"64 bits", BitmapFile(InfoHeaderBytes(Header(1, 1, 64)), Bytes(8, 0x40))},
      {"JPEG inside", BitmapFile(InfoHeaderBytes(Header(8, 8, 24, kBiJpeg,
                                                        static_cast<std::uint32_t>(jpeg.size()))),
                                 jpeg)},
      {"PNG inside",
       BitmapFile(InfoHeaderBytes(Header(8, 8, 32, kBiPng, static_cast<std::uint32_t>(png.size()))),
                  png)},
      {"compression 9", BitmapFile(InfoHeaderBytes(Header(1, 1, 24, 9)), Bytes(4, 0))},
  };
  for (const Case& c : cases) {
    const LoadedBitmap loaded = LoadBitmapFile(Write("pic.bmp", c.file));
    EXPECT_FALSE(loaded.image) << c.what;
    EXPECT_TRUE(loaded.cannot_show) << c.what;
  }
}

TEST_F(BitmapLoader, APictureBeyondThePixelBudgetAsksForTheErrorBox) {
  // Files of a few dozen bytes whose pictures would take a gigabyte.
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"24 bits without pixels", BitmapFile(InfoHeaderBytes(Header(16384, 16384, 24)), {})},
      {"a run and the end of the picture",
       BitmapFile(Concat({InfoHeaderBytes(Header(16384, 16384, 8, kBiRle8, 4, 2)),
                          Quads({{0, 0, 0}, {255, 0, 0}})}),
                  Bytes{255, 1, 0, 1})},
      {"four-bit runs", BitmapFile(Concat({InfoHeaderBytes(Header(16384, 16384, 4, kBiRle4, 4, 2)),
                                           Quads({{0, 0, 0}, {255, 0, 0}})}),
                                   Bytes{255, 0x11, 0, 1})},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = Write("huge.bmp", c.file);
    const LoadedBitmap loaded = LoadBitmapFile(file);
    EXPECT_FALSE(loaded.image) << c.what;
    EXPECT_TRUE(loaded.cannot_show) << c.what;
    // Reading took no more than the file holds.
    std::optional<PackedBitmap> packed = ReadBitmapFile(file);
    ASSERT_TRUE(packed) << c.what;
    EXPECT_LE(packed->bits.size(), c.file.size()) << c.what;
  }

  // The budget itself is a size a picture may have.
  const BitmapLimits budget{.max_pixel_bytes = 4 * 4 * 4};
  EXPECT_TRUE(
      LoadBitmapFile(Write("4x4.bmp", BitmapFile(InfoHeaderBytes(Header(4, 4, 24)), Bytes(48, 0))),
                     budget)
          .image);
  EXPECT_TRUE(
      LoadBitmapFile(Write("4x5.bmp", BitmapFile(InfoHeaderBytes(Header(4, 5, 24)), Bytes(60, 0))),
                     budget)
          .cannot_show);
}

}  // namespace
}  // namespace korset
