// SPDX-License-Identifier: MIT
#include "appfile/foreign_file.h"

#include <gtest/gtest.h>

#include "appfile/app_file.h"
#include "support/sample_app.h"

namespace korset {
namespace {

// Builds an uncompressed 24-bit bitmap whose size field agrees with its real length. Rows are
// padded to a multiple of four bytes: 5 pixels take 15 bytes and fill 16, while 16 pixels fill 48
// exactly, so a 16 by 16 image has 54 + 768 = 822 bytes.
std::string Bitmap24(std::uint32_t width, std::uint32_t height, char fill) {
  const std::uint32_t row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + row * height;
  std::string b = "BM";
  // Numbers are stored low byte first.
  auto u32 = [&](std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) b += static_cast<char>(v >> s);
  };
  auto u16 = [&](std::uint16_t v) {
    b += static_cast<char>(v);
    b += static_cast<char>(v >> 8);
  };
  u32(size), u32(0), u32(54);
  u32(40), u32(width), u32(height), u16(1), u16(24), u32(0), u32(row * height), u32(2835),
      u32(2835), u32(0), u32(0);
  b += std::string(row * height, fill);
  return b;
}

// Hands over only the head of the file, with the full size beside it. An empty result means that
// no foreign format was recognised.
std::string Describe(const std::string& bytes) {
  return DescribeForeignFile(std::string_view(bytes).substr(0, kForeignFileHead), bytes.size())
      .value_or("");
}

TEST(ForeignFile, NamesWhatAFileIsWhenItIsNoApplicationFile) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* described;
  } cases[] = {
      {"empty", "", "an empty file"},
      {"bitmap", Bitmap24(16, 16, '\x7f'), "a bitmap (BMP) image"},
      {"text", "[korset]\r\nData=APP.DAT\r\n", "a text file"},
      {"YAML", "header:\n  title: \"Hello\"\n  width: 300\n", "a text file"},
      {"PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "a PNG image"},
      {"ZIP", std::string("PK\x03\x04\x14\0\0\0", 8), "a ZIP archive"},
      {"GIF", "GIF89a\x01\0\x01\0", "a GIF image"},
      {"rich text", "{\\rtf1\\ansi hello}", "a rich-text document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Describe(c.bytes), c.described);
  }
}

// The title is part of the encoded bytes, so one such as "BM" or "GIF8" could pass for another
// format's signature. A default application, with next to no content, must not be misjudged
// either.
TEST(ForeignFile, ApplicationFilesAreNotMistakenForOthers) {
  Application app = testing::MakeSampleApplication();
  EXPECT_EQ(Describe(EncodeApplicationFile(app)), "");
  // Titles that start like other formats.
  for (const char* title : {"BM", "BMW dealers", "GIF8", "Hello = world"}) {
    SCOPED_TRACE(title);
    app.header.title = title;
    EXPECT_EQ(Describe(EncodeApplicationFile(app)), "");
  }
  EXPECT_EQ(Describe(EncodeApplicationFile(Application{})), "");
}

}  // namespace
}  // namespace korset
