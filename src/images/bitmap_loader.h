// SPDX-License-Identifier: MIT
#pragma once

// The one door through which forms and controls get pictures: a bitmap file
// read and decoded for display, with the error box the user sees when a
// file was read but cannot be shown.

#include <filesystem>
#include <optional>
#include <string_view>

#include "images/bitmap_decoder.h"
#include "platform/host.h"

namespace korset {

inline constexpr std::string_view kCouldNotCreateBitmap = "Couldn't create bitmap";

/// The picture of the bitmap file at `path`. A file that is missing or whose
/// header is not accepted gives nothing quietly (the caller falls back to
/// its colour or text). A file that was read but cannot be shown (a bit
/// count or compression we do not decode: 2 or 64 bits per pixel, JPEG or
/// PNG inside, an unknown compression; a size beyond `limits`, which a few
/// bytes of run-length data or a header without pixels can claim) also gives
/// nothing, after `host` has shown "Couldn't create bitmap", caption "ERROR",
/// owned by the focus window.
std::optional<RgbaImage> LoadBitmapFile(const std::filesystem::path& path, Host& host,
                                        const BitmapLimits& limits = {});

}  // namespace korset
