// SPDX-License-Identifier: MIT
#include "printing/rich_text_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextFrame>
#include <cmath>

#include "actions/print_plan.h"

namespace korset::ui {

std::unique_ptr<QTextDocument> PrintCopyOf(const QTextDocument& doc) {
  return std::unique_ptr<QTextDocument>(doc.clone());
}

bool PrintRichPages(QPrinter& printer, QTextDocument& doc) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const PrintRect r = RichTextFormatRect(
      {printer.logicalDpiX(), printer.logicalDpiY(), printer.width(), printer.height()});
  // Laid out in printer pixels, with the printer's font metrics; the format
  // rectangle is the page, so the document adds no margin of its own.
  doc.documentLayout()->setPaintDevice(&printer);
  doc.setDocumentMargin(0);
  const QSizeF page(r.width(), r.height());
  doc.setPageSize(page);
  const int pages = std::max(1, doc.pageCount());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text,
                           Qt::black);  // paper is white, whatever the desktop's theme
  for (int i = 0; i < pages; ++i) {
    if (i > 0) {
      printer.newPage();
      QCoreApplication::processEvents();
    }
    painter.save();
    painter.translate(r.left, r.top);
    painter.setClipRect(QRectF(QPointF(0, 0), page));
    painter.translate(0, -i * page.height());
    // The layout draws every line that touches the clip, and a line that
    // was moved to the next page starts right at this page's bottom: a
    // clip half a pixel inside the page keeps it (and the last line of the
    // page before) off this page, even where a reader of the file ignores
    // the painter's clipping.
    context.clip = QRectF(0, i * page.height() + 0.5, page.width(), page.height() - 1);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return painter.end();
}

}  // namespace korset::ui
