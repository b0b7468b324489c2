// SPDX-License-Identifier: MIT
#include "images/bitmap_loader.h"

namespace korset {

// Chains reading and decoding: a failed read returns early without a flag, while a failed decode
// sets `cannot_show`.
LoadedBitmap LoadBitmapFile(const std::filesystem::path& path, const BitmapLimits& limits) {
  std::optional<PackedBitmap> packed = ReadBitmapFile(path, limits);
  if (!packed) return {};
  LoadedBitmap out{DecodeBitmap(*packed, limits)};
  out.cannot_show = !out.image;
  return out;
}

}  // namespace korset
