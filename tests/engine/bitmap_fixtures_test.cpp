// SPDX-License-Identifier: MIT
// Bitmaps as other programs write them (fixtures/bitmaps/README.md says
// how each was made): every one decodes to the picture it was made from.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "images/bitmap_decoder.h"
#include "images/bitmap_file.h"

namespace korset {
namespace {

// Runs each stored bitmap through ReadBitmapFile and DecodeBitmap and compares the result, byte
// for byte, with a binary PPM of the picture it was made from. RgbOf drops the fourth byte of each
// decoded pixel, so that both sides are plain RGB with the top row first. The header size is read
// from the raw file before decoding, so a fixture that was made again with another header kind
// fails instead of covering the wrong case.
const std::filesystem::path kFixtures = KORSET_BITMAP_FIXTURES;

struct Rgb8 {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  ///< rows top-down
};

/// A binary PPM (P6, maxval 255) as the tools write it.
Rgb8 ReadPpm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  Rgb8 out;
  in >> magic >> out.width >> out.height >> maxval;
  // Reading maxval with >> stops in front of the blank. If it stayed there, it would become the
  // first colour byte and shift the whole picture by one.
  in.get();  // the one blank after the header
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(maxval, 255);
  out.rgb.resize(std::size_t(out.width) * out.height * 3);
  in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size()));
  // A read that gets fewer bytes than asked for sets the fail state, so a PPM cut short is
  // reported here and not only as a colour difference.
  EXPECT_TRUE(in) << path;
  return out;
}

std::vector<std::uint8_t> RgbOf(const RgbaImage& image) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
    out.insert(out.end(), image.pixels.begin() + i, image.pixels.begin() + i + 3);
  return out;
}

TEST(BitmapFixtures, EveryToolsBitmapShowsItsSourcePicture) {
  struct Case {
    const char* file;
    std::uint32_t header_size;  ///< in the file
    const char* source;
  };
  const Case cases[] = {
      {"im-bmp2-24.bmp", 12, "source.ppm"},   {"im-bmp2-4.bmp", 12, "source.ppm"},
      {"im-bmp3-1.bmp", 40, "mono.ppm"},      {"im-bmp3-4.bmp", 40, "source.ppm"},
      {"im-bmp3-rle8.bmp", 40, "source.ppm"}, {"im-bmp3-24.bmp", 40, "source.ppm"},
      {"im-bmp5-4.bmp", 124, "source.ppm"},   {"im-bmp5-24.bmp", 124, "source.ppm"},
      {"im-bmp5-565.bmp", 124, "source.ppm"}, {"im-bmp5-32a.bmp", 124, "source.ppm"},
      {"gm-bmp-4.bmp", 40, "source.ppm"},     {"gm-bmp-24.bmp", 40, "source.ppm"},
      {"gm-bmp-32a.bmp", 108, "source.ppm"},  {"pbm-os2-4.bmp", 12, "source.ppm"},
      {"pbm-win-1.bmp", 40, "mono.ppm"},      {"pbm-win-8.bmp", 40, "source.ppm"},
      {"pbm-win-24.bmp", 40, "source.ppm"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = kFixtures / c.file;
    std::ifstream raw(path, std::ios::binary);
    std::vector<unsigned char> head((std::istreambuf_iterator<char>(raw)), {});
    ASSERT_GE(head.size(), 18u) << c.file;
    // The size field is little-endian and follows the 14-byte file header. The sizes listed, 124
    // at most, fit in its lowest byte, so one byte is enough to compare.
    EXPECT_EQ(head[14], c.header_size) << c.file << ": the fixture is not what it says";

    std::optional<PackedBitmap> bmp = ReadBitmapFile(path);
    ASSERT_TRUE(bmp) << c.file;
    std::optional<RgbaImage> image = DecodeBitmap(*bmp);
    ASSERT_TRUE(image) << c.file;
    const Rgb8 source = ReadPpm(kFixtures / c.source);
    EXPECT_EQ(image->width, source.width) << c.file;
    EXPECT_EQ(image->height, source.height) << c.file;
    EXPECT_EQ(RgbOf(*image), source.rgb) << c.file;
  }
}

}  // namespace
}  // namespace korset
