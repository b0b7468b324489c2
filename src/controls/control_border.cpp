// SPDX-License-Identifier: MIT
#include "controls/control_border.h"

namespace korset::ui {
namespace {

enum : unsigned { kNone = 0, kLine = 1, kStatic = 2, kClient = 4, kModal = 8 };

// Codes 1 to 6 per column.
constexpr unsigned kTable[5][6] = {
    {kNone, kLine, kStatic, kModal, kClient | kModal, kClient},  // label, edit, lists, animation …
    {kNone, kNone, kStatic, kModal, kClient | kModal, kNone},    // push button
    {kNone, kLine, kStatic, kModal, kClient | kModal, kNone},    // bitmap control
    {kNone, kClient, kLine, kModal, kClient | kModal, kNone},    // rich edit
    {kNone, kLine, kClient, kModal, kClient | kModal, kNone},    // web browser
};

// One ring of `r`: `tl` on the top and left, `br` on the bottom and right.
void Ring(QPainter& p, const QRect& r, const QColor& tl, const QColor& br) {
  if (r.width() < 1 || r.height() < 1) return;
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
}

}  // namespace

int ControlBorder::Width() const {
  return (modal_frame ? 3 : 0) + (line ? 1 : 0) + (client_edge ? 2 : 0) + (static_edge ? 1 : 0);
}

ControlBorder BorderFor(BorderColumn column, std::int32_t code) {
  if (code < 1 || code > 6) return {};
  const unsigned bits = kTable[static_cast<int>(column)][code - 1];
  ControlBorder b;
  b.modal_frame = bits & kModal;
  b.line = bits & kLine;
  b.client_edge = bits & kClient;
  b.static_edge = bits & kStatic;
  return b;
}

void PaintBorder(QPainter& p, QRect outer, const ControlBorder& border, const QPalette& palette) {
  const QColor light = palette.color(QPalette::Light);
  const QColor midlight = palette.color(QPalette::Midlight);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor shadow = palette.color(QPalette::Shadow);
  auto next = [&outer] { outer.adjust(1, 1, -1, -1); };
  if (border.modal_frame) {
    // A raised edge, then a ring of the button face.
    Ring(p, outer, midlight, shadow), next();
    Ring(p, outer, light, dark), next();
    Ring(p, outer, palette.color(QPalette::Button), palette.color(QPalette::Button)), next();
  }
  if (border.line) Ring(p, outer, Qt::black, Qt::black), next();
  if (border.client_edge) {
    Ring(p, outer, dark, light), next();
    Ring(p, outer, shadow, midlight), next();
  }
  if (border.static_edge) Ring(p, outer, dark, light), next();
}

}  // namespace korset::ui
