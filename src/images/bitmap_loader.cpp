// SPDX-License-Identifier: MIT
#include "images/bitmap_loader.h"

#include "platform/string_table.h"

namespace korset {

// Chains reading and decoding under the same limits; a failed read returns quietly, while a
// picture that was read but cannot be decoded brings up the message box before nothing is
// returned.
std::optional<RgbaImage> LoadBitmapFile(const std::filesystem::path& path, Host& host,
                                        const BitmapLimits& limits) {
  std::optional<PackedBitmap> packed = ReadBitmapFile(path, limits);
  if (!packed) return std::nullopt;
  std::optional<RgbaImage> image = DecodeBitmap(*packed, limits);
  if (!image)
    host.ShowMessageBox(host.FocusWindow(), kCouldNotCreateBitmap, kErrorBoxCaption,
                        MessageIcon::None);
  return image;
}

}  // namespace korset
