// SPDX-License-Identifier: MIT
#include "controls/mark_button.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyleOptionButton>

#include "look/form_context.h"
#include "look/painters.h"

namespace korset::ui {

// Paints from back to front, because the background fill covers the whole widget, border area
// included, and the border has to land on top of it. The style supplies the indicator's size and
// the gap beside it; the caption gets what is left of the contents rectangle. The widget's
// checked, down, enabled and focus states are read afresh on every call, so a change shows only
// after a repaint.
void PaintMarkButton(QAbstractButton& b, const ControlRec& c, FormContext& context,
                     const ControlBorder& border, QStyle::PrimitiveElement indicator) {
  QPainter p(&b);
  // A transparent button, or a brush that paints nothing, shows the form.
  if (c.transparent != 1)
    if (std::optional<QColor> brush = context.BrushByName(c.back_name))
      p.fillRect(b.rect(), *brush);
  PaintBorder(p, b.rect(), border, b.palette());

  QStyle* style = b.style();
  const bool radio = indicator == QStyle::PE_IndicatorRadioButton;
  const QSize mark(
      style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                         nullptr, &b),
      style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight,
                         nullptr, &b));
  const int spacing = style->pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
  const QRect client = b.contentsRect();
  const bool left_text = c.align == 1;  // the mark at the right edge
  // QRect::right() is the last pixel inside, hence the + 1: with client columns 2 to 101 and a
  // 13-pixel mark, the mark starts at 89 and ends at 101.
  const int mark_x = left_text ? client.right() - mark.width() + 1 : client.left();
  const QRect mark_rect(mark_x, client.top() + (client.height() - mark.height()) / 2, mark.width(),
                        mark.height());

  QStyleOptionButton opt;
  opt.initFrom(&b);
  // Must follow initFrom, which sets the rectangle to the whole widget.
  opt.rect = mark_rect;
  Qt::CheckState shown = b.isChecked() ? Qt::Checked : Qt::Unchecked;
  // isChecked() is also true for a partially checked box, so only checkState() can tell the third
  // state apart.
  if (auto* box = qobject_cast<QCheckBox*>(&b)) shown = box->checkState();
  opt.state |= shown == Qt::Checked            ? QStyle::State_On
               : shown == Qt::PartiallyChecked ? QStyle::State_NoChange
                                               : QStyle::State_Off;
  if (b.isDown()) opt.state |= QStyle::State_Sunken;
  style->drawPrimitive(indicator, &opt, &p, &b);

  // With that mark at 89 and a spacing of 6, the text ends at column 82, leaving 83 to 88 empty.
  const QRect text_area = left_text ? QRect(QPoint(client.left(), client.top()),
                                            QPoint(mark_rect.left() - spacing - 1, client.bottom()))
                                    : QRect(QPoint(mark_rect.right() + 1 + spacing, client.top()),
                                            client.bottomRight());
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
  p.save();
  // Keeps a long caption from running over the mark; the restore below lifts the clip before the
  // focus rectangle is drawn.
  p.setClipRect(text_area);
  QPalette pal = b.palette();
  if (b.isEnabled()) {
    pal.setColor(QPalette::WindowText, FormContext::ColourOf(c.colour1));
    style->drawItemText(&p, text_area, flags, pal, true, b.text(), QPalette::WindowText);
  } else {
    // Engraved, so that it reads on any background.
    pal.setColor(QPalette::WindowText, b.palette().color(QPalette::Light));
    // The light copy, one pixel down and right, goes first so that the dark text covers it where
    // they overlap.
    style->drawItemText(&p, text_area.translated(1, 1), flags, pal, true, b.text(),
                        QPalette::WindowText);
    pal.setColor(QPalette::WindowText, b.palette().color(QPalette::Dark));
    style->drawItemText(&p, text_area, flags, pal, true, b.text(), QPalette::WindowText);
  }
  p.restore();
  if (b.hasFocus() && !b.text().isEmpty()) {
    // Uses the same area and flags as the drawing, so the rectangle fits the caption; the
    // intersection keeps the extra pixel on each side off the border.
    const QRect around = style->itemTextRect(b.fontMetrics(), text_area, flags, true, b.text())
                             .adjusted(-1, 0, 1, 0);
    DrawFocusRect(p, around.intersected(client));
  }
}

}  // namespace korset::ui
