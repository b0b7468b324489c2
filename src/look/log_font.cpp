// SPDX-License-Identifier: MIT
#include "look/log_font.h"

#include <QFontMetricsF>
#include <algorithm>

#include "appfile/limits.h"
#include "look/qt_text.h"

namespace korset::ui {

namespace {

// A positive height is the character cell, ascent and descent together: the
// em is the part of it that the face's own proportions give, measured at a
// size large enough that rounding does not show.
int EmOfCellHeight(const QFont& font, int cell) {
  constexpr int kProbeSize = 2048;
  QFont probe = font;
  probe.setPixelSize(kProbeSize);
  const QFontMetricsF metrics(probe);
  const qreal probe_cell = metrics.ascent() + metrics.descent();
  if (probe_cell <= 0) return cell;
  return std::max(1, qRound(cell * kProbeSize / probe_cell));
}

}  // namespace

QFont FontOfLogFont(const LogFont& lf, const Codec& codec, QFont base, int max_height) {
  QFont font = std::move(base);
  if (!lf.face_name.empty()) font.setFamily(ToQt(codec, lf.face_name));
  if (lf.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
  font.setItalic(lf.italic != 0);
  font.setUnderline(lf.underline != 0);
  font.setStrikeOut(lf.strike_out != 0);
  // The face, weight and slant are set first: the cell is measured in them.
  const int height = limits::Bounded(lf.height, max_height);
  if (height < 0)
    font.setPixelSize(-height);
  else if (height > 0)
    font.setPixelSize(EmOfCellHeight(font, height));
  return font;
}

}  // namespace korset::ui
