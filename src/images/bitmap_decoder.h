// SPDX-License-Identifier: MIT
#pragma once

// Turning a packed bitmap into a neutral 32-bit image the front end can
// wrap without knowing the file format.

#include <cstdint>
#include <optional>
#include <vector>

#include "images/bitmap_file.h"

namespace korset {

/// Rows top-down, 4 bytes per pixel in the order red, green, blue, alpha;
/// alpha is always 255.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Decodes 1, 4, 8, 16, 24 and 32 bits per pixel, BI_RGB, BI_BITFIELDS
/// (contiguous masks, each channel rounded to 8 bits), BI_RLE8 and BI_RLE4,
/// bottom-up and top-down rows.
/// Colour indexes beyond the table, pixel bytes beyond the data and pixels
/// that a run-length picture skips come out black. Nothing for another
/// compression or bit count, a top-down run-length picture (the format has
/// none), non-contiguous masks, a width or height of 0 or below, or a size
/// beyond `limits` (weighed before anything is allocated).
std::optional<RgbaImage> DecodeBitmap(const PackedBitmap& bitmap, const BitmapLimits& limits = {});

}  // namespace korset
