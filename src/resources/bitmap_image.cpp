// SPDX-License-Identifier: MIT
#include "resources/bitmap_image.h"

#include <cstdint>
#include <vector>

#include "images/bitmap_loader.h"
#include "platform/string_table.h"

namespace korset::ui {

QImage ImageOf(RgbaImage&& rgba) {
  if (rgba.width <= 0 || rgba.height <= 0) return {};
  // The image takes the decoded pixels over instead of copying them, so a
  // picture is held once, not twice, while it is made.
  auto* pixels = new std::vector<std::uint8_t>(std::move(rgba.pixels));
  return QImage(
      pixels->data(), rgba.width, rgba.height, rgba.width * 4, QImage::Format_RGBA8888,
      [](void* held) { delete static_cast<std::vector<std::uint8_t>*>(held); }, pixels);
}

std::optional<QImage> LoadBitmapImage(const std::filesystem::path& file, Host& host) {
  LoadedBitmap loaded = LoadBitmapFile(file);
  if (loaded.cannot_show)
    host.ShowMessageBox(host.FocusWindow(), kCouldNotCreateBitmap, kErrorBoxCaption,
                        MessageIcon::None);
  if (!loaded.image) return std::nullopt;
  QImage image = ImageOf(std::move(*loaded.image));
  if (image.isNull()) return std::nullopt;
  return image;
}

QImage IconImage(const QImage& bitmap, QSize icon_size) {
  // A plain stretch, pixel for pixel as the desktop's default copy does it,
  // and no alpha at all: the icon has no transparent pixels.
  return bitmap.convertToFormat(QImage::Format_RGB32)
      .scaled(icon_size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace korset::ui
