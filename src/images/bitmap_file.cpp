// SPDX-License-Identifier: MIT
// Reading a bitmap file into the packed form. The reading follows a file
// pointer: every read advances by what it got, so a short file simply runs
// out and leaves zeros behind.

#include "images/bitmap_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/byte_io.h"
#include "platform/safe_file.h"

namespace korset {
namespace {

constexpr std::size_t kFileHeaderSize = 14;

std::uint16_t ReadU16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  /// Copies up to `n` bytes from `pos` to `out`; the number copied.
  virtual std::size_t ReadAt(std::uint64_t pos, unsigned char* out, std::size_t n) = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t ReadAt(std::uint64_t pos, unsigned char* out, std::size_t n) override {
    if (pos >= bytes_.size()) return 0;
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, bytes_.size() - pos));
    std::copy_n(bytes_.data() + pos, n, out);
    return n;
  }

 private:
  std::span<const unsigned char> bytes_;
};

class FileSource final : public ByteSource {
 public:
  /// False when `path` is not a regular file or cannot be opened.
  bool Open(const std::filesystem::path& path) { return file_.Open(path); }
  std::uint64_t Size() const override { return file_.size(); }
  std::size_t ReadAt(std::uint64_t pos, unsigned char* out, std::size_t n) override {
    if (pos >= file_.size()) return 0;
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, file_.size() - pos));
    return file_.ReadAt(pos, out, n);
  }

 private:
  ReadableFile file_;
};

/// A file pointer over a source.
class Cursor {
 public:
  explicit Cursor(ByteSource& source) : source_(source) {}
  std::size_t Read(unsigned char* out, std::size_t n) {
    std::size_t got = source_.ReadAt(pos, out, n);
    pos += got;
    return got;
  }
  std::uint64_t Left() const { return pos < source_.Size() ? source_.Size() - pos : 0; }

  std::uint64_t pos = 0;

 private:
  ByteSource& source_;
};

BitmapInfoHeader DecodeInfoHeader(const unsigned char* p) {
  BitmapInfoHeader h;
  h.size = ReadU32(p);
  h.width = ReadI32(p + 4);
  h.height = ReadI32(p + 8);
  h.planes = ReadU16(p + 12);
  h.bit_count = ReadU16(p + 14);
  h.compression = ReadU32(p + 16);
  h.image_size = ReadU32(p + 20);
  h.x_resolution = ReadI32(p + 24);
  h.y_resolution = ReadI32(p + 28);
  h.used_colours = ReadU32(p + 32);
  h.important_colours = ReadU32(p + 36);
  return h;
}

std::uint16_t PowerColours(std::uint16_t bit_count) {
  return bit_count <= 8 ? static_cast<std::uint16_t>(1u << bit_count) : 0;
}

/// The image size as a 32-bit header value, or nothing when it cannot be one.
std::optional<std::uint32_t> FittingImageSize(const BitmapInfoHeader& h) {
  std::int64_t computed = ComputedImageSize(h);
  if (computed <= 0 || computed > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(computed);
}

/// How many pixel bytes the block holds: the image size, but no more than
/// the file still has or, when more, than the uncompressed picture within
/// the limits needs; and never more than the limits' budget. A header
/// claiming gigabytes for a small file, or for a large one, cannot make us
/// allocate them.
std::uint64_t PixelAreaSize(const BitmapInfoHeader& h, std::uint64_t left,
                            const BitmapLimits& limits) {
  std::uint64_t bound = left;
  std::int64_t width = std::abs(std::int64_t{h.width});
  std::int64_t height = std::abs(std::int64_t{h.height});
  if (h.bit_count <= 32 && limits.Allows(width, height)) {
    auto uncompressed = static_cast<std::uint64_t>((h.bit_count * width + 31) / 32 * 4 * height);
    bound = std::max(bound, uncompressed);
  }
  return std::min<std::uint64_t>({h.image_size, bound, limits.max_pixel_bytes});
}

/// What the information header of a file says, whatever its size: the
/// 40-byte values, the colour count, how the colour table is stored and the
/// masks that the longer headers carry inside them.
struct FileHeader {
  BitmapInfoHeader info;
  std::uint16_t colour_count = 0;
  bool triples = false;  ///< 3-byte colour entries (the 12-byte header)
  std::optional<std::array<std::uint32_t, 3>> masks;
};

/// OS/2 2.x headers number two compressions of their own where Windows has
/// BI_BITFIELDS and BI_JPEG; they are renumbered so they are never read as
/// those. Everything else they share with the 40-byte header.
std::uint32_t Os2Compression(std::uint32_t compression) {
  if (compression == 3) return kOs2Huffman1d;
  if (compression == 4) return kOs2Rle24;
  return compression;
}

/// Decodes the `size` header bytes at `p`; nothing for a size we do not read.
std::optional<FileHeader> DecodeFileHeader(const unsigned char* p, std::uint32_t size) {
  FileHeader f;
  BitmapInfoHeader& h = f.info;
  switch (size) {
    case kCoreHeaderSize:
      h.width = ReadU16(p + 4);
      h.height = ReadU16(p + 6);
      h.planes = ReadU16(p + 8);
      h.bit_count = ReadU16(p + 10);
      f.colour_count = PowerColours(h.bit_count);
      h.used_colours = f.colour_count;
      h.important_colours = f.colour_count;
      f.triples = true;
      return f;
    case kOs2ShortHeaderSize:
      // The first fields of the 64-byte header; the rest are taken as 0.
      h.width = ReadI32(p + 4);
      h.height = ReadI32(p + 8);
      h.planes = ReadU16(p + 12);
      h.bit_count = ReadU16(p + 14);
      f.colour_count = PowerColours(h.bit_count);
      return f;
    case kOs2HeaderSize:
      h = DecodeInfoHeader(p);
      h.compression = Os2Compression(h.compression);
      break;
    case kInfoHeaderSize:
    case kV2HeaderSize:
    case kV3HeaderSize:
    case kV4HeaderSize:
    case kV5HeaderSize:
      h = DecodeInfoHeader(p);
      // Beyond the 40 bytes: the red, green, blue (and alpha) masks, then
      // colour space, gamma and profile fields, which we do not use.
      if (size > kInfoHeaderSize)
        f.masks = std::array{ReadU32(p + 40), ReadU32(p + 44), ReadU32(p + 48)};
      break;
    default:
      return std::nullopt;
  }
  h.size = kInfoHeaderSize;
  f.colour_count = HeaderColourCount(h);
  return f;
}

std::optional<PackedBitmap> ReadPacked(ByteSource& source, const BitmapLimits& limits) {
  Cursor in(source);
  const std::uint64_t start = in.pos;

  // The file header is optional; of its fields only the pixel offset counts.
  std::array<unsigned char, kFileHeaderSize> file_header{};
  std::uint32_t pixel_offset = 0;
  std::size_t got = in.Read(file_header.data(), file_header.size());
  if (got >= 2 && file_header[0] == 'B' && file_header[1] == 'M') {
    pixel_offset = ReadU32(file_header.data() + 10);
  } else {
    in.pos = start;
  }

  // Forty bytes are read before the size is looked at; only the shorter
  // OS/2 2.x header may come in a file that holds fewer.
  const std::uint64_t header_start = in.pos;
  std::array<unsigned char, kLongestHeaderSize> raw{};
  got = in.Read(raw.data(), kInfoHeaderSize);
  if (got < 4) return std::nullopt;
  const std::uint32_t header_size = ReadU32(raw.data());
  if (got < std::min(header_size, kInfoHeaderSize)) return std::nullopt;
  if (header_size == kCoreHeaderSize && got < kInfoHeaderSize) return std::nullopt;
  if (header_size > kInfoHeaderSize && header_size <= raw.size() &&
      in.Read(raw.data() + kInfoHeaderSize, header_size - kInfoHeaderSize) !=
          header_size - kInfoHeaderSize)
    return std::nullopt;
  std::optional<FileHeader> file = DecodeFileHeader(raw.data(), header_size);
  if (!file) return std::nullopt;
  // The colour table starts right after the header, whatever was read.
  in.pos = header_start + header_size;

  PackedBitmap bitmap;
  BitmapInfoHeader& h = bitmap.header;
  h = file->info;
  const std::uint16_t colour_count = file->colour_count;
  if (h.image_size == 0) {
    auto size = FittingImageSize(h);
    if (!size) return std::nullopt;
    h.image_size = *size;
  }
  if (h.used_colours == 0) h.used_colours = colour_count;
  bitmap.colour_count = colour_count;

  try {
    const bool masks_possible = h.bit_count == 16 || h.bit_count == 32;
    if (file->masks && h.compression == kBiBitfields) {
      // The masks the header carried go where a 40-byte file keeps them,
      // ahead of the colour table.
      bitmap.bits.assign(kMaskBytes + std::size_t{colour_count} * 4, 0);
      for (std::size_t i = 0; i < 3; ++i) WriteU32(bitmap.bits.data() + i * 4, (*file->masks)[i]);
      in.Read(bitmap.bits.data() + kMaskBytes, std::size_t{colour_count} * 4);
    } else {
      bitmap.bits.assign(std::size_t{colour_count} * 4 + (masks_possible ? kMaskBytes : 0), 0);
      unsigned char* table = bitmap.bits.data();
      if (colour_count != 0) {
        if (file->triples) {
          // Triples expand into quads in place, from the last entry backwards.
          in.Read(table, std::size_t{colour_count} * 3);
          for (std::size_t i = colour_count; i-- > 0;) {
            unsigned char blue = table[i * 3], green = table[i * 3 + 1], red = table[i * 3 + 2];
            table[i * 4] = blue;
            table[i * 4 + 1] = green;
            table[i * 4 + 2] = red;
            table[i * 4 + 3] = 0;
          }
        } else {
          in.Read(table, std::size_t{colour_count} * 4);
        }
      } else if (masks_possible && !file->masks) {
        std::size_t mask_bytes = in.Read(table, kMaskBytes);
        // Only BI_BITFIELDS files carry masks there; in any other the bytes
        // after the header are already pixels.
        if (h.compression != kBiBitfields) in.pos -= mask_bytes;
      }
    }

    if (pixel_offset != 0) in.pos = start + pixel_offset;

    const std::size_t table_size = bitmap.TableSize();
    const std::uint64_t area = PixelAreaSize(h, in.Left(), limits);
    if (area > bitmap.bits.max_size() - table_size) return std::nullopt;
    // Everything after the table starts zero, so a short file leaves zeros.
    bitmap.bits.resize(table_size);
    bitmap.bits.resize(table_size + static_cast<std::size_t>(area));
    in.Read(bitmap.bits.data() + table_size, static_cast<std::size_t>(area));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace

bool BitmapLimits::Allows(std::int64_t width, std::int64_t height) const {
  width = std::abs(width);
  height = std::abs(height);
  if (width > max_dimension || height > max_dimension) return false;
  // Both below 2^31 here, so the product fits in 64 bits.
  return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 <=
         max_pixel_bytes;
}

std::size_t PackedBitmap::TableSize() const {
  return std::size_t{colour_count} * 4 + (header.compression == kBiBitfields ? kMaskBytes : 0);
}

std::span<const unsigned char> PackedBitmap::Table() const {
  return {bits.data(), std::min(TableSize(), bits.size())};
}

std::span<const unsigned char> PackedBitmap::Pixels() const {
  std::size_t table = std::min(TableSize(), bits.size());
  return {bits.data() + table, bits.size() - table};
}

std::uint16_t HeaderColourCount(const BitmapInfoHeader& header) {
  if (header.used_colours != 0) return static_cast<std::uint16_t>(header.used_colours);
  return PowerColours(header.bit_count);
}

std::int64_t ComputedImageSize(const BitmapInfoHeader& header) {
  const std::int64_t row = (std::int64_t{header.bit_count} * header.width + 31) / 32 * 4;
  const std::int64_t height = header.height;
  if (row == 0 || height == 0) return 0;
  // |row| < 2^45 and |height| <= 2^31: saturate rather than overflow.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (std::abs(row) > kMax / std::abs(height))
    return (row > 0) == (height > 0) ? kMax : std::numeric_limits<std::int64_t>::min();
  return row * height;
}

std::optional<PackedBitmap> ReadBitmapBytes(std::span<const unsigned char> bytes,
                                            const BitmapLimits& limits) {
  MemorySource source(bytes);
  return ReadPacked(source, limits);
}

std::optional<PackedBitmap> ReadBitmapFile(const std::filesystem::path& path,
                                           const BitmapLimits& limits) {
  FileSource source;
  if (!source.Open(path)) return std::nullopt;
  return ReadPacked(source, limits);
}

BitmapInfoHeader GetBitmapHeader(const PackedBitmap& bitmap) {
  BitmapInfoHeader h = bitmap.header;
  if (h.image_size == 0) h.image_size = FittingImageSize(h).value_or(0);
  if (h.used_colours == 0) h.used_colours = HeaderColourCount(h);
  return h;
}

}  // namespace korset
