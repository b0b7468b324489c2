// SPDX-License-Identifier: MIT
#pragma once

// Device-independent bitmap files (.BMP) read into the packed form the rest
// of the player works with: the 40-byte information header, the colour
// table (or the three colour masks), and the pixel data.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "appfile/limits.h"

namespace korset {

/// Compression values of the information header.
inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kBiRle4 = 2;
inline constexpr std::uint32_t kBiBitfields = 3;
inline constexpr std::uint32_t kBiJpeg = 4;
inline constexpr std::uint32_t kBiPng = 5;
/// The Huffman and 24-bit run-length compressions of OS/2 2.x headers, which
/// number them 3 and 4; kept apart from the Windows values. Read, never shown.
inline constexpr std::uint32_t kOs2Huffman1d = 0x10003;
inline constexpr std::uint32_t kOs2Rle24 = 0x10004;

/// Size of the information header every packed bitmap carries.
inline constexpr std::uint32_t kInfoHeaderSize = 40;
/// Size of the old core header, converted while reading.
inline constexpr std::uint32_t kCoreHeaderSize = 12;
/// The OS/2 2.x headers: the short form (size, width, height, planes, bit
/// count) and the full one, whose first 40 bytes are laid out as ours.
inline constexpr std::uint32_t kOs2ShortHeaderSize = 16;
inline constexpr std::uint32_t kOs2HeaderSize = 64;
/// The headers that extend the 40-byte one: with the three colour masks
/// (52), the alpha mask as well (56), colour space and gamma (108), and
/// rendering intent and colour profile (124).
inline constexpr std::uint32_t kV2HeaderSize = 52;
inline constexpr std::uint32_t kV3HeaderSize = 56;
inline constexpr std::uint32_t kV4HeaderSize = 108;
inline constexpr std::uint32_t kV5HeaderSize = 124;
inline constexpr std::uint32_t kLongestHeaderSize = kV5HeaderSize;
/// The red, green and blue masks of BI_BITFIELDS, 4 bytes each.
inline constexpr std::size_t kMaskBytes = 12;

/// The values of a BITMAPINFOHEADER.
struct BitmapInfoHeader {
  std::uint32_t size = kInfoHeaderSize;
  std::int32_t width = 0;
  std::int32_t height = 0;  ///< positive: rows bottom-up; negative: top-down
  std::uint16_t planes = 0;
  std::uint16_t bit_count = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t image_size = 0;
  std::int32_t x_resolution = 0;  ///< pixels per metre
  std::int32_t y_resolution = 0;
  std::uint32_t used_colours = 0;
  std::uint32_t important_colours = 0;

  bool operator==(const BitmapInfoHeader&) const = default;
};

/// Bounds on what reading and decoding allocate, whatever a header claims.
struct BitmapLimits {
  /// Widest and tallest picture: 16384 keeps a 32-bit picture's pixel area,
  /// and its decoded RGBA image, at 1 GiB each.
  std::int32_t max_dimension = 16384;
  /// The most the decoded picture may take, 4 bytes a pixel; also the most
  /// pixel data that reading takes from a file.
  std::uint64_t max_pixel_bytes = limits::kMaxBitmapBytes;

  /// Whether a picture of `width` by `height` pixels (either sign) is within
  /// these limits.
  bool Allows(std::int64_t width, std::int64_t height) const;
};

/// A bitmap as read from its file: the header, then one block holding the
/// colour table (or masks) followed by the pixel data, as it sits in memory
/// after the header.
struct PackedBitmap {
  BitmapInfoHeader header;
  /// Entries of the colour table, fixed when the file was read.
  std::uint16_t colour_count = 0;
  /// The table (TableSize() bytes), then the pixel data.
  std::vector<unsigned char> bits;

  /// Colour count × 4, plus the three masks that come first with BI_BITFIELDS.
  std::size_t TableSize() const;
  /// The colour table, starting with the masks under BI_BITFIELDS.
  std::span<const unsigned char> Table() const;
  /// The pixel data: the image size, or less when the header claimed more
  /// than the file holds and the picture can need (see ReadBitmapBytes).
  std::span<const unsigned char> Pixels() const;
};

/// The number of colour-table entries a header implies: its used-colour
/// count (low 16 bits) when non-zero, else 2 to the power of its bit count
/// up to 8 bits per pixel, else 0.
std::uint16_t HeaderColourCount(const BitmapInfoHeader& header);

/// ((bit count × width + 31) div 32) × 4 × height, exactly; may be zero or
/// negative for a nonsensical header.
std::int64_t ComputedImageSize(const BitmapInfoHeader& header);

/// Reads a bitmap file held in memory. Every information header is turned
/// into the 40-byte one: the 12-byte core header and the 16-byte OS/2 2.x
/// one are converted (3-byte and 4-byte colour entries), the 52-, 56-, 108-
/// and 124-byte ones and the 64-byte OS/2 2.x one are read as the 40-byte
/// header they extend, the masks the longer ones carry becoming the
/// BI_BITFIELDS masks; their colour space and profile data are skipped.
/// Nothing when the header is not accepted (another size; fewer than 40
/// bytes from a 12- or 40-byte header on, as forty are read before the size
/// is looked at; a longer header cut short) or its image size cannot be had
/// (a computed size that is not positive or does not fit 32 bits). The
/// 16-byte header may come in a file shorter than that. A file shorter than
/// its pixel data leaves the rest of the pixels zero. The pixel area is
/// never larger than the bytes present at the pixel offset or, when more,
/// than the uncompressed size of a picture within `limits`; nor ever larger
/// than the limits' pixel bytes.
std::optional<PackedBitmap> ReadBitmapBytes(std::span<const unsigned char> bytes,
                                            const BitmapLimits& limits = {});

/// Reads the bitmap file at `path` as ReadBitmapBytes does, reading only
/// what the algorithm reads; nothing also when it is not a regular file or
/// cannot be opened.
std::optional<PackedBitmap> ReadBitmapFile(const std::filesystem::path& path,
                                           const BitmapLimits& limits = {});

/// A copy of the header with the image size and used-colour count filled in
/// when they are 0; the width and height are what callers usually want.
BitmapInfoHeader GetBitmapHeader(const PackedBitmap& bitmap);

}  // namespace korset
