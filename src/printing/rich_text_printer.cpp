// SPDX-License-Identifier: MIT
#include "printing/rich_text_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "actions/print_plan.h"

namespace korset::ui {
namespace {

// A line of the laid-out document, in document pixels.
struct DocLine {
  double top, bottom;
  QTextBlock block;
  int index;  // in its block's layout
};

// Where the layout draws a block's lines from (QTextLine::draw's origin).
QPointF OriginOf(const QTextDocument& doc, const QTextBlock& b) {
  const QTextLayout* layout = b.layout();
  // The block's box is its lines' box, which is relative to the layout's
  // position, moved to where the document put it.
  return doc.documentLayout()->blockBoundingRect(b).topLeft() - layout->boundingRect().topLeft();
}

std::vector<DocLine> LinesOf(const QTextDocument& doc) {
  std::vector<DocLine> lines;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    if (!layout) continue;
    const double origin = OriginOf(doc, b).y();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back({origin + line.y(), origin + line.y() + line.height(), b, i});
    }
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const DocLine& a, const DocLine& b) { return a.top < b.top; });
  return lines;
}

// Where each page begins: a line that would cross the bottom of its page
// begins the next one, so no line is cut in two.
std::vector<double> PageStarts(const std::vector<DocLine>& lines, double page_height) {
  std::vector<double> starts{0};
  for (const DocLine& l : lines)
    if (l.bottom > starts.back() + page_height && l.top > starts.back()) starts.push_back(l.top);
  return starts;
}

// Draws the part of the document between `top` and `bottom`. The layout
// draws whole blocks, so a block whose lines lie on two pages is left out
// of its clip and drawn here line by line: no line reaches a page twice,
// not even as text hidden by the clip.
void DrawPage(QPainter& painter, QTextDocument& doc, const std::vector<DocLine>& lines, double top,
              double bottom, double width) {
  auto on_page = [&](const DocLine& l) { return l.top >= top && l.top < bottom; };
  double clip_top = top, clip_bottom = bottom;
  std::vector<const DocLine*> split;  // lines of this page in blocks that cross its edges
  for (const DocLine& l : lines) {
    if (!on_page(l)) continue;
    const QRectF block = doc.documentLayout()->blockBoundingRect(l.block);
    if (block.top() < top || block.bottom() > bottom) {
      split.push_back(&l);
      if (block.top() < top) clip_top = std::max(clip_top, block.bottom());
      if (block.bottom() > bottom) clip_bottom = std::min(clip_bottom, block.top());
    }
  }
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);  // paper is white, whatever the theme
  // Half a pixel inside: a block that only touches the clip is not drawn.
  if (clip_bottom - clip_top > 1) {
    context.clip = QRectF(0, clip_top + 0.5, width, clip_bottom - clip_top - 1);
    doc.documentLayout()->draw(&painter, context);
  }
  painter.setPen(Qt::black);
  for (const DocLine* l : split)
    l->block.layout()->lineAt(l->index).draw(&painter, OriginOf(doc, l->block));
}

}  // namespace

std::unique_ptr<QTextDocument> PrintCopyOf(const QTextDocument& doc) {
  return std::unique_ptr<QTextDocument>(doc.clone());
}

bool PrintRichPages(QPrinter& printer, QTextDocument& doc) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const PrintRect r = RichTextFormatRect(
      {printer.logicalDpiX(), printer.logicalDpiY(), printer.width(), printer.height()});
  // Laid out in printer pixels, with the printer's font metrics, as wide as
  // the format rectangle, which is the page: the document adds no margin.
  doc.documentLayout()->setPaintDevice(&printer);
  doc.setDocumentMargin(0);
  doc.setTextWidth(r.width());
  const std::vector<DocLine> lines = LinesOf(doc);
  const std::vector<double> starts = PageStarts(lines, r.height());
  const double end = doc.documentLayout()->documentSize().height();
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (i > 0) {
      printer.newPage();
      // The application goes on while the pages are made.
      QCoreApplication::processEvents();
    }
    const double top = starts[i];
    const double bottom = std::min(i + 1 < starts.size() ? starts[i + 1] : end, top + r.height());
    painter.save();
    painter.translate(r.left, r.top);
    painter.setClipRect(QRectF(0, 0, r.width(), bottom - top));
    painter.translate(0, -top);
    DrawPage(painter, doc, lines, top, bottom, r.width());
    painter.restore();
  }
  return painter.end();
}

}  // namespace korset::ui
