// SPDX-License-Identifier: MIT
#include "resources/bitmap_image.h"

#include "images/bitmap_loader.h"

namespace korset::ui {

std::optional<QImage> LoadBitmapImage(const std::filesystem::path& file, Host& host) {
  std::optional<RgbaImage> rgba = LoadBitmapFile(file, host);
  if (!rgba || rgba->width <= 0 || rgba->height <= 0) return std::nullopt;
  QImage image(rgba->pixels.data(), rgba->width, rgba->height, rgba->width * 4,
               QImage::Format_RGBA8888);
  return image.copy();  // own the pixels
}

QImage IconImage(const QImage& bitmap, QSize icon_size) {
  // A plain stretch, pixel for pixel as the desktop's default copy does it,
  // and no alpha at all: the icon has no transparent pixels.
  return bitmap.convertToFormat(QImage::Format_RGB32)
      .scaled(icon_size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace korset::ui
