// SPDX-License-Identifier: MIT
#include "forms/log_font.h"

#include <algorithm>

#include "appfile/limits.h"
#include "forms/qt_text.h"

namespace korset::ui {

// Starts from `base` and overrides only the face, size and weight that the record sets, while
// italic, underline and strike-out are always overwritten.
QFont FontOfLogFont(const LogFont& lf, const Codec& codec, QFont base, int max_height) {
  QFont font = std::move(base);
  if (!lf.face_name.empty()) font.setFamily(ToQt(codec, lf.face_name));
  const int height = limits::Bounded(lf.height, max_height);
  if (height < 0)
    font.setPixelSize(-height);
  else if (height > 0)
    font.setPixelSize(std::max(1, height * 4 / 5));
  // Qt accepts weights from 1 to 1000; 0 or less keeps the base weight.
  if (lf.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
  font.setItalic(lf.italic != 0);
  font.setUnderline(lf.underline != 0);
  font.setStrikeOut(lf.strike_out != 0);
  return font;
}

}  // namespace korset::ui
