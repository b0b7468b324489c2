// SPDX-License-Identifier: MIT
#pragma once

// 24-bit bitmap files built in the test, for controls that load pictures.

#include <QColor>
#include <functional>
#include <string>

#include "support/bitmap_bytes.h"

namespace korset::ui::testing {

/// The bytes of a `width` × `height` 24-bit bitmap file whose pixel at x, y
/// (from the top) is `colour(x, y)`.
inline std::string Bmp24(int width, int height, const std::function<QColor(int, int)>& colour) {
  using namespace korset::testing;
  const int stride = (width * 3 + 3) / 4 * 4;
  Bytes pixels;
  for (int row = height - 1; row >= 0; --row) {  // bottom-up
    for (int x = 0; x < width; ++x) {
      const QColor c = colour(x, row);
      pixels.insert(pixels.end(),
                    {static_cast<unsigned char>(c.blue()), static_cast<unsigned char>(c.green()),
                     static_cast<unsigned char>(c.red())});
    }
    pixels.resize(pixels.size() + (stride - width * 3));
  }
  Bytes file = BitmapFile(InfoHeaderBytes(Header(width, height, 24)), pixels);
  return std::string(file.begin(), file.end());
}

/// A bitmap of one colour.
inline std::string SolidBmp(int width, int height, QColor colour) {
  return Bmp24(width, height, [colour](int, int) { return colour; });
}

}  // namespace korset::ui::testing
