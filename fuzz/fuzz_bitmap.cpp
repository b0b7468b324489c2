// SPDX-License-Identifier: MIT
// Any bytes given as a bitmap file: no crash, allocations bounded by the
// input and the limits, and a palette and decoded image that keep their
// promises. The same bytes are also handed to the decoder as a packed
// bitmap put together directly, whose table and pixels need not agree with
// its header, as a caller could build one.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "images/bitmap_decoder.h"
#include "images/bitmap_palette.h"

namespace {

// Small limits keep every run fast; the bounds are the same code at any size.
constexpr korset::BitmapLimits kLimits{.max_dimension = 64};
constexpr std::size_t kMaxPicture = 64 * 64 * 4;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_bitmap: %s\n", what);
  std::abort();
}

void CheckDecoded(const korset::PackedBitmap& bmp) {
  std::optional<korset::RgbaImage> image = korset::DecodeBitmap(bmp, kLimits);
  if (!image) return;
  if (image->width <= 0 || image->height <= 0 || image->width > kLimits.max_dimension ||
      image->height > kLimits.max_dimension)
    Fail("decoded size outside the limits");
  if (image->width != bmp.header.width ||
      image->height != std::abs(static_cast<std::int64_t>(bmp.header.height)))
    Fail("decoded size differs from the header");
  if (image->pixels.size() != std::size_t(image->width) * image->height * 4)
    Fail("decoded pixel count");
  for (std::size_t i = 3; i < image->pixels.size(); i += 4)
    if (image->pixels[i] != 255) Fail("alpha other than 255");
}

void CheckPalette(korset::PackedBitmap bmp) {
  korset::BitmapPalette palette = korset::CreateBitmapPalette(bmp);
  std::size_t expected = bmp.colour_count != 0 ? bmp.colour_count : 256;
  if (palette.version != 0x300 || palette.entries.size() != expected)
    Fail("palette size or version");
  if (bmp.header.used_colours != bmp.colour_count) Fail("used colours not set to the count");
  for (const korset::PaletteEntry& e : palette.entries)
    if (e.flags != 0) Fail("palette flags");
}

void FuzzReader(std::span<const unsigned char> bytes) {
  std::optional<korset::PackedBitmap> bmp = korset::ReadBitmapBytes(bytes, kLimits);
  if (!bmp) return;
  if (bmp->bits.size() < bmp->TableSize()) Fail("block shorter than its table");
  if (bmp->Pixels().size() > bmp->header.image_size) Fail("pixel area beyond the image size");
  if (bmp->Pixels().size() > std::max(bytes.size(), kMaxPicture))
    Fail("pixel area beyond the file and the limits");
  if (bmp->header.image_size == 0 || bmp->header.size != korset::kInfoHeaderSize)
    Fail("header not filled in");
  if (korset::GetBitmapHeader(*bmp) != bmp->header) Fail("header of a read bitmap changed");
  CheckPalette(*bmp);
  CheckDecoded(*bmp);
}

void FuzzPacked(std::span<const unsigned char> bytes) {
  // 40 header bytes, 2 bytes of colour count, the rest the block.
  if (bytes.size() < 42) return;
  korset::PackedBitmap bmp;
  auto u32 = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
  };
  auto u16 = [&](std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
  };
  bmp.header.width = static_cast<std::int32_t>(u32(4));
  bmp.header.height = static_cast<std::int32_t>(u32(8));
  bmp.header.bit_count = u16(14);
  bmp.header.compression = u32(16) % 8;  // mostly the known values
  bmp.header.image_size = u32(20);
  bmp.header.used_colours = u32(32);
  bmp.bits.assign(bytes.begin() + 42, bytes.end());
  // Up to a little more than the block holds: a table cut short is the
  // interesting case, and a count far beyond only costs time.
  bmp.colour_count = static_cast<std::uint16_t>(u16(40) % (bmp.bits.size() / 4 + 17));
  CheckPalette(bmp);
  CheckDecoded(bmp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const unsigned char> bytes(data, size);
  FuzzReader(bytes);
  FuzzPacked(bytes);
  return 0;
}
