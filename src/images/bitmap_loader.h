// SPDX-License-Identifier: MIT
#pragma once

// The one door through which forms and controls get pictures: a bitmap file
// read and decoded for display, and whether the user is to be told that it
// was read but cannot be shown (the caller shows that box).

#include <filesystem>
#include <optional>
#include <string_view>

#include "images/bitmap_decoder.h"

namespace korset {

/// The error box's text for a bitmap that was read but cannot be shown.
inline constexpr std::string_view kCouldNotCreateBitmap = "Couldn't create bitmap";

struct LoadedBitmap {
  std::optional<RgbaImage> image;
  /// No image although the file was read: the caller shows
  /// kCouldNotCreateBitmap, caption "ERROR", owned by the focus window.
  bool cannot_show = false;
};

/// The picture of the bitmap file at `path`. A file that is missing or whose
/// header is not accepted gives nothing quietly (the caller falls back to
/// its colour or text). A file that was read but cannot be shown (a bit
/// count or compression we do not decode: 2 or 64 bits per pixel, JPEG or
/// PNG inside, an unknown compression; a size beyond `limits`, which a few
/// bytes of run-length data or a header without pixels can claim) also gives
/// nothing, with `cannot_show` set.
LoadedBitmap LoadBitmapFile(const std::filesystem::path& path, const BitmapLimits& limits = {});

}  // namespace korset
