// SPDX-License-Identifier: MIT
#pragma once

// Building bitmap file bytes piece by piece, for tests and fuzz seeds: the
// headers are written field by field, so a test can make any of them lie.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "images/bitmap_file.h"

namespace korset::testing {

using Bytes = std::vector<unsigned char>;

inline void PutU16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

inline void PutU32(Bytes& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

/// The 40 bytes of `h` as a file holds them (its `size` field included).
inline Bytes InfoHeaderBytes(const BitmapInfoHeader& h) {
  Bytes out;
  PutU32(out, h.size);
  PutU32(out, static_cast<std::uint32_t>(h.width));
  PutU32(out, static_cast<std::uint32_t>(h.height));
  PutU16(out, h.planes);
  PutU16(out, h.bit_count);
  PutU32(out, h.compression);
  PutU32(out, h.image_size);
  PutU32(out, static_cast<std::uint32_t>(h.x_resolution));
  PutU32(out, static_cast<std::uint32_t>(h.y_resolution));
  PutU32(out, h.used_colours);
  PutU32(out, h.important_colours);
  return out;
}

/// A header that extends the 40-byte one (52, 56, 108, 124 bytes): the 40
/// bytes of `h` with `size` in its size field, the red, green, blue and
/// alpha masks as far as they fit, then the colour space "sRGB" and zeros.
inline Bytes LongHeaderBytes(BitmapInfoHeader h, std::uint32_t size, std::uint32_t red = 0,
                             std::uint32_t green = 0, std::uint32_t blue = 0,
                             std::uint32_t alpha = 0) {
  h.size = size;
  Bytes out = InfoHeaderBytes(h);
  for (std::uint32_t mask : {red, green, blue, alpha}) PutU32(out, mask);
  PutU32(out, 0x73524742);  // 'sRGB'
  out.resize(size, 0);
  return out;
}

/// The full 64-byte OS/2 2.x header: the 40 bytes of `h`, then units,
/// recording, rendering, sizes, encoding and identifier, all 0.
inline Bytes Os2HeaderBytes(BitmapInfoHeader h) {
  h.size = kOs2HeaderSize;
  Bytes out = InfoHeaderBytes(h);
  out.resize(kOs2HeaderSize, 0);
  return out;
}

/// The short 16-byte OS/2 2.x header.
inline Bytes Os2ShortHeaderBytes(std::uint32_t width, std::uint32_t height,
                                 std::uint16_t bit_count) {
  Bytes out;
  PutU32(out, kOs2ShortHeaderSize);
  PutU32(out, width);
  PutU32(out, height);
  PutU16(out, 1);
  PutU16(out, bit_count);
  return out;
}

/// A header with one plane and the given size; every other field 0.
inline BitmapInfoHeader Header(std::int32_t width, std::int32_t height, std::uint16_t bit_count,
                               std::uint32_t compression = kBiRgb, std::uint32_t image_size = 0,
                               std::uint32_t used_colours = 0) {
  BitmapInfoHeader h;
  h.width = width;
  h.height = height;
  h.planes = 1;
  h.bit_count = bit_count;
  h.compression = compression;
  h.image_size = image_size;
  h.used_colours = used_colours;
  return h;
}

/// The 12-byte core header.
inline Bytes CoreHeaderBytes(std::uint16_t width, std::uint16_t height, std::uint16_t bit_count) {
  Bytes out;
  PutU32(out, kCoreHeaderSize);
  PutU16(out, width);
  PutU16(out, height);
  PutU16(out, 1);
  PutU16(out, bit_count);
  return out;
}

/// Colour-table entries (red, green, blue) as quads: blue, green, red, 0.
inline Bytes Quads(std::initializer_list<std::array<std::uint8_t, 3>> colours) {
  Bytes out;
  for (const auto& [r, g, b] : colours) out.insert(out.end(), {b, g, r, 0});
  return out;
}

/// The same entries as core triples: blue, green, red.
inline Bytes Triples(std::initializer_list<std::array<std::uint8_t, 3>> colours) {
  Bytes out;
  for (const auto& [r, g, b] : colours) out.insert(out.end(), {b, g, r});
  return out;
}

/// The three BI_BITFIELDS masks.
inline Bytes MaskBytes(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  Bytes out;
  PutU32(out, red);
  PutU32(out, green);
  PutU32(out, blue);
  return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

/// The 14-byte file header: "BM", the file size (ignored by readers), two
/// reserved words, the offset of the pixel data.
inline Bytes FileHeaderBytes(std::uint32_t pixel_offset, std::uint32_t file_size = 0) {
  Bytes out{'B', 'M'};
  PutU32(out, file_size);
  PutU32(out, 0);
  PutU32(out, pixel_offset);
  return out;
}

/// A whole file: file header, then `before_pixels` (header and table), then
/// the pixels, with the offset pointing at them.
inline Bytes BitmapFile(const Bytes& before_pixels, const Bytes& pixels) {
  auto offset = static_cast<std::uint32_t>(14 + before_pixels.size());
  auto size = static_cast<std::uint32_t>(offset + pixels.size());
  return Concat({FileHeaderBytes(offset, size), before_pixels, pixels});
}

}  // namespace korset::testing
