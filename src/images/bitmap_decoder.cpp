// SPDX-License-Identifier: MIT
// Decoding packed bitmaps. Every byte is fetched through a bound, so a pixel
// area shorter than the picture needs reads as zeros.

#include "images/bitmap_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <new>
#include <span>

#include "platform/byte_io.h"

namespace korset {
namespace {

// Unpacks bitmap data into top-down RGBA pixels. DecodeBitmap settles size, layout and masks
// before it allocates, fills the picture with opaque black, then hands it to one of two decoders,
// for fixed-length rows or for run-length data. Both look palette indexes up in a ColourTable and
// write through a Canvas, which puts the rows in order and drops pixels outside the picture.
// Pixels of 16 and 32 bits go through one Channel per colour instead. The decoders rely on the
// earlier checks and do not repeat them.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

class ColourTable {
 public:
  ColourTable(std::span<const unsigned char> table, std::uint16_t count)
      : table_(table.first(std::min(table.size(), std::size_t{count} * 4))) {}
  Rgb operator[](std::uint32_t index) const {
    std::size_t at = std::size_t{index} * 4;
    // The size is divided by 4 rounding down, so an entry cut off by the end of the table counts
    // as missing and comes out black.
    if (index >= table_.size() / 4) return {};
    // Entries are stored blue, green, red and a fourth byte that is not used.
    return {table_[at + 2], table_[at + 1], table_[at]};
  }

 private:
  std::span<const unsigned char> table_;
};

/// One colour channel of a masked 16- or 32-bit pixel, scaled to 8 bits.
class Channel {
 public:
  /// Nothing for a mask whose bits are not contiguous.
  static std::optional<Channel> FromMask(std::uint32_t mask) {
    Channel c;
    // An absent channel keeps 0 bits and extracts as 0. It must leave here, as shifting by the 32
    // trailing zeros of an empty mask is undefined.
    if (mask == 0) return c;
    c.mask_ = mask;
    c.shift_ = std::countr_zero(mask);
    std::uint32_t run = mask >> c.shift_;
    // A run of ones plus one shares no bit with itself: 0x03E0 shifts to 0x1F, and 0x1F & 0x20 is
    // 0. A mask of 5 leaves 5 & 6 = 4 and is refused.
    if ((run & (run + 1)) != 0) return std::nullopt;
    c.bits_ = std::popcount(run);
    return c;
  }
  /// Rounded to the nearest of 256 levels, whether the channel has fewer
  /// bits than 8 or more: full scale stays full scale either way.
  std::uint8_t Extract(std::uint32_t pixel) const {
    // Without this the maximum below would be 0 and the division would fail.
    if (bits_ == 0) return 0;
    const std::uint64_t v = (pixel & mask_) >> shift_;
    // A mask may be 32 bits wide, so both this shift and the product below need 64 bits.
    const std::uint64_t max = (std::uint64_t{1} << bits_) - 1;
    // Adding half the divisor rounds: with 5 bits, 16 becomes (4080 + 15) / 31 = 132 and 31
    // becomes 255.
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }

 private:
  std::uint32_t mask_ = 0;
  int shift_ = 0;
  int bits_ = 0;
};

struct Masks {
  Channel red, green, blue;
};

std::optional<Masks> MasksOf(const PackedBitmap& bitmap) {
  std::uint32_t r, g, b;
  if (bitmap.header.compression == kBiBitfields) {
    // Starts as zeros, so masks missing from a short table read as absent channels.
    std::array<unsigned char, kMaskBytes> raw{};
    std::span<const unsigned char> table = bitmap.Table();
    std::copy_n(table.begin(), std::min(table.size(), raw.size()), raw.begin());
    r = ReadU32(raw.data());
    g = ReadU32(raw.data() + 4);
    b = ReadU32(raw.data() + 8);
  } else if (bitmap.header.bit_count == 16) {
    // Five bits for each colour; the top bit is ignored.
    r = 0x7C00, g = 0x03E0, b = 0x001F;
  } else {
    r = 0xFF0000, g = 0xFF00, b = 0xFF;
  }
  auto red = Channel::FromMask(r), green = Channel::FromMask(g), blue = Channel::FromMask(b);
  if (!red || !green || !blue) return std::nullopt;
  return Masks{*red, *green, *blue};
}

/// Writes pixels by their row in the file, which runs bottom-up or top-down.
class Canvas {
 public:
  Canvas(RgbaImage& image, bool bottom_up) : image_(image), bottom_up_(bottom_up) {}
  void Set(std::int64_t x, std::int64_t file_row, Rgb c) {
    // The decoders lean on this clipping: runs and deltas may carry x or the row past the edge.
    if (x < 0 || x >= image_.width || file_row < 0 || file_row >= image_.height) return;
    // In a bottom-up picture of height 10, file row 0 lands in image row 9. The fourth byte of the
    // pixel is left alone, as DecodeBitmap has already set alpha.
    std::int64_t y = bottom_up_ ? image_.height - 1 - file_row : file_row;
    std::uint8_t* p = image_.pixels.data() + (y * image_.width + x) * 4;
    p[0] = c.red;
    p[1] = c.green;
    p[2] = c.blue;
  }

 private:
  RgbaImage& image_;
  bool bottom_up_;
};

void DecodeUncompressed(const PackedBitmap& bitmap, Canvas& canvas, int width, int height) {
  const int bpp = bitmap.header.bit_count;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes, and (120 + 31) / 32 * 4 gives
  // 16.
  const std::size_t stride = (std::size_t(bpp) * width + 31) / 32 * 4;
  const std::span<const unsigned char> data = bitmap.Pixels();
  const ColourTable table(bitmap.Table(), bitmap.colour_count);
  std::optional<Masks> masks;
  if (bpp == 16 || bpp == 32) masks = MasksOf(bitmap);

  // Each row is copied into a buffer of full stride, so the pixel reads below need no bounds
  // checks of their own.
  std::vector<unsigned char> row(stride);
  for (int r = 0; r < height; ++r) {
    // The row as far as the data reach, zeros beyond.
    std::size_t from = std::size_t(r) * stride;
    std::size_t have = from < data.size() ? std::min(stride, data.size() - from) : 0;
    std::fill(std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(std::min(from, data.size())),
                          have, row.begin()),
              row.end(), 0);
    const unsigned char* p = row.data();
    for (int x = 0; x < width; ++x) {
      Rgb c;
      switch (bpp) {
        case 1:
          // The leftmost pixel is the highest bit: pixel 10 is bit 5 of byte 1.
          c = table[(p[x / 8] >> (7 - x % 8)) & 1];
          break;
        case 4:
          c = table[x % 2 ? p[x / 2] & 0x0F : p[x / 2] >> 4];
          break;
        case 8:
          c = table[p[x]];
          break;
        case 16: {
          std::uint32_t v = p[x * 2] | (p[x * 2 + 1] << 8);
          c = {masks->red.Extract(v), masks->green.Extract(v), masks->blue.Extract(v)};
          break;
        }
        case 24:
          c = {p[x * 3 + 2], p[x * 3 + 1], p[x * 3]};
          break;
        // Only 32 bits can arrive here, since LayoutOf admits no other count. The masks are set,
        // as DecodeBitmap refuses a bitmap without usable ones.
        default: {
          std::uint32_t v = ReadU32(p + std::size_t(x) * 4);
          c = {masks->red.Extract(v), masks->green.Extract(v), masks->blue.Extract(v)};
        }
      }
      canvas.Set(x, r, c);
    }
  }
}

/// Run-length data: (count, index) runs, and escapes 0 = end of line,
/// 1 = end of bitmap, 2 = delta (right, up), n >= 3 = n indexes as they are,
/// padded to a 16-bit boundary. Four-bit runs alternate the two nibbles.
void DecodeRunLength(const PackedBitmap& bitmap, Canvas& canvas, int height, bool four_bit) {
  const std::span<const unsigned char> data = bitmap.Pixels();
  const ColourTable table(bitmap.Table(), bitmap.colour_count);
  auto nibble_or_byte = [four_bit](unsigned value, std::size_t i) -> unsigned {
    if (!four_bit) return value;
    return i % 2 ? value & 0x0F : value >> 4;
  };
  std::size_t pos = 0;
  std::int64_t x = 0, y = 0;
  // The subtraction is unsigned, so pos must never pass the end of the data; each step below keeps
  // to that or returns.
  while (y < height && data.size() - pos >= 2) {
    const unsigned count = data[pos], value = data[pos + 1];
    pos += 2;
    if (count > 0) {
      // A four-bit run of 3 with value 0x12 draws indexes 1, 2, 1.
      for (unsigned i = 0; i < count; ++i) canvas.Set(x + i, y, table[nibble_or_byte(value, i)]);
      x += count;
      continue;
    }
    switch (value) {
      case 0:
        x = 0;
        ++y;
        break;
      case 1:
        return;
      case 2:
        if (data.size() - pos < 2) return;
        x += data[pos];
        y += data[pos + 1];
        pos += 2;
        break;
      default: {
        // Five four-bit indexes fill 3 bytes, and the padding below moves pos on by 4.
        const std::size_t bytes = four_bit ? (value + 1) / 2 : value;
        for (unsigned i = 0; i < value; ++i) {
          std::size_t at = pos + (four_bit ? i / 2 : i);
          // Data that end inside a literal run keep the pixels drawn so far.
          if (at >= data.size()) return;
          canvas.Set(x + i, y, table[nibble_or_byte(data[at], i)]);
        }
        x += value;
        pos += bytes + bytes % 2;
        // The padding byte may be missing at the very end; going on would wrap the loop's
        // subtraction.
        if (pos > data.size()) return;
      }
    }
  }
}

enum class Layout { kUncompressed, kRle8, kRle4 };

// Accepts only matching pairs of compression and bit count, which is what lets the decoders switch
// on the bit count without an error path.
std::optional<Layout> LayoutOf(const BitmapInfoHeader& h) {
  switch (h.compression) {
    case kBiRgb:
      if (h.bit_count == 1 || h.bit_count == 4 || h.bit_count == 8 || h.bit_count == 16 ||
          h.bit_count == 24 || h.bit_count == 32)
        return Layout::kUncompressed;
      return std::nullopt;
    case kBiBitfields:
      if (h.bit_count == 16 || h.bit_count == 32) return Layout::kUncompressed;
      return std::nullopt;
    case kBiRle8:
      if (h.bit_count == 8 && h.height > 0) return Layout::kRle8;
      return std::nullopt;
    case kBiRle4:
      if (h.bit_count == 4 && h.height > 0) return Layout::kRle4;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<RgbaImage> DecodeBitmap(const PackedBitmap& bitmap, const BitmapLimits& limits) {
  const BitmapInfoHeader& h = bitmap.header;
  // Widened before taking the absolute value, because the lowest 32-bit height has no positive
  // counterpart in 32 bits.
  const std::int64_t height = std::abs(std::int64_t{h.height});
  if (h.width <= 0 || height == 0 || !limits.Allows(h.width, height)) return std::nullopt;
  std::optional<Layout> layout = LayoutOf(h);
  if (!layout) return std::nullopt;
  // Tested before the allocation; DecodeUncompressed builds the masks again and uses them
  // unchecked.
  if (*layout == Layout::kUncompressed && (h.bit_count == 16 || h.bit_count == 32) &&
      !MasksOf(bitmap))
    return std::nullopt;

  RgbaImage image;
  image.width = h.width;
  image.height = static_cast<int>(height);
  try {
    // The new bytes are zero, so pixels that no decoder writes stay black once alpha is set below.
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;

  // A positive height means the file stores its bottom row first.
  Canvas canvas(image, h.height > 0);
  switch (*layout) {
    case Layout::kUncompressed:
      DecodeUncompressed(bitmap, canvas, image.width, image.height);
      break;
    case Layout::kRle8:
      DecodeRunLength(bitmap, canvas, image.height, false);
      break;
    case Layout::kRle4:
      DecodeRunLength(bitmap, canvas, image.height, true);
      break;
  }
  return image;
}

}  // namespace korset
