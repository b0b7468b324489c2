// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

#include "images/bitmap_decoder.h"
#include "platform/host.h"

namespace korset::ui {

/// A decoded picture as a QImage that owns its pixels; a null image for an
/// empty picture.
QImage ImageOf(RgbaImage&& rgba);

/// A bitmap file loaded by the engine, as a QImage; nullopt when it cannot
/// be read or shown (the engine has `host` tell the user of the latter).
std::optional<QImage> LoadBitmapImage(const std::filesystem::path& file, Host& host);

/// The window icon made from a bitmap: the whole bitmap squeezed or
/// stretched to `icon_size`, every pixel opaque.
QImage IconImage(const QImage& bitmap, QSize icon_size);

}  // namespace korset::ui
