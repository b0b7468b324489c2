// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace korset::ui {

/// A bitmap file read and decoded by the engine, as a QImage; nullopt when
/// the file cannot be read or decoded.
std::optional<QImage> LoadBitmapImage(const std::filesystem::path& file);

/// The window icon made from a bitmap: the whole bitmap squeezed or
/// stretched to `icon_size`, every pixel opaque.
QImage IconImage(const QImage& bitmap, QSize icon_size);

}  // namespace korset::ui
