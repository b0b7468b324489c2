// SPDX-License-Identifier: MIT
#include "look/item_painter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include "look/form_context.h"
#include "look/painters.h"

namespace korset::ui {
namespace {

// Paints single rows of lists and combo boxes. ItemLookOf resolves a control's colours into an
// ItemLook; the two row painters then pick a brush and a text colour from it and the item's state.
// They fill first, then draw the text and last the focus rectangle, since each step covers the one
// before. A brush without a value fills nothing, so what lies beneath stays visible.
void Fill(QPainter& p, const QRect& r, const std::optional<QColor>& brush) {
  if (brush) p.fillRect(r, *brush);
}

// Text placed as the desktop's text-out does it: `x` is the reference point
// of the alignment and the text's cell starts at the row's top.
void DrawItemText(QPainter& p, const QRect& r, int align, const QColor& colour,
                  const QString& text) {
  const QFontMetrics fm(p.font());
  const int right = r.x() + r.width();  // exclusive, as the desktop's rectangles
  const int advance = fm.horizontalAdvance(text);
  // The starting value serves every alignment other than 2 and 3.
  int x = r.left() + kItemMargin;
  if (align == 2) x = (right - r.left()) / 2 - advance / 2;
  if (align == 3) x = right - kItemMargin - advance;
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.setPen(colour);
  // drawText takes the baseline, so the ascent is added to bring the top of the text's cell to the
  // row's top.
  p.drawText(QPoint(x, r.top() + fm.ascent()), text);
  p.restore();
}

}  // namespace

// Does not fill in `focused`, which PaintListItem reads.
ItemLook ItemLookOf(const FormContext& context, const ControlRec& c) {
  const QPalette palette = QApplication::palette();
  ItemLook look;
  look.text = FormContext::ColourOf(c.colour1);
  look.alt_text = FormContext::ColourOf(c.colour2);
  look.selected_text = FormContext::ColourOf(c.colour3);
  look.back = context.BrushByName(c.back_name);
  look.alt_back = context.BrushByName(c.alt_name);
  look.highlight = palette.color(QPalette::Active, QPalette::Highlight);
  look.highlight_text = palette.color(QPalette::Active, QPalette::HighlightedText);
  look.align = c.align;
  return look;
}

void PaintListItem(QPainter& p, const QRect& r, const ItemLook& look, const ItemState& item,
                   const QString& text) {
  // A negative index stands for no item: background only, no text or focus rectangle.
  if (item.index < 0) {
    Fill(p, r, look.back);
    return;
  }
  // Stripes count from 0: row 0 takes `back` and `text`, row 1 `alt_back` and `alt_text`.
  const bool odd = item.index % 2 == 1;
  const std::optional<QColor>& stripe = odd ? look.alt_back : look.back;
  std::optional<QColor> brush = stripe;
  QColor colour = odd ? look.alt_text : look.text;
  if (item.selected && item.enabled) {
    // With `focused` set, a selected row keeps its stripe and changes only its text colour;
    // otherwise the highlight replaces both.
    if (look.focused) {
      colour = look.selected_text;
    } else {
      colour = look.highlight_text;
      brush = look.highlight;
    }
  }
  Fill(p, r, brush);
  DrawItemText(p, r, look.align, colour, text);
  if (item.focus && !look.focused) DrawFocusRect(p, r);
}

void PaintComboItem(QPainter& p, const QRect& r, const ItemLook& look, const ItemState& item,
                    bool has_focus, const QString& text) {
  std::optional<QColor> brush = look.back;
  QColor colour = look.text;
  // Selection wins over focus, so the alternate colours show only on an unselected item.
  if (item.selected) {
    brush = look.highlight;
    colour = look.highlight_text;
  } else if (has_focus) {
    brush = look.alt_back;
    colour = look.alt_text;
  }
  Fill(p, r, brush);
  if (item.index >= 0) DrawItemText(p, r, 1, colour, text);
  if (item.focus) DrawFocusRect(p, r);
}

}  // namespace korset::ui
