// SPDX-License-Identifier: MIT
#include "printing/text_printer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "look/log_font.h"
#include "look/qt_text.h"

namespace korset::ui {
namespace {

// Prints plain text by giving the engine's page drawing a device that measures and paints through
// Qt. PrintTextPages begins the painter first, since the device sets its font and pen on it and
// measures the same font on the same printer; DrawTextPages then gets the lines and that device.
// The device holds references to printer, painter and codec, so all three must outlive it.
constexpr int kDefaultPrintPoints = 10;

class QtPrintDevice : public PrintDevice {
 public:
  QtPrintDevice(QPrinter& printer, QPainter& painter, const QFont& font, const Codec& codec)
      : printer_(printer), painter_(painter), codec_(codec), metrics_(font, &printer) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
  }

  PrinterPage Page() const override {
    return {printer_.logicalDpiX(), printer_.logicalDpiY(), printer_.width(), printer_.height()};
  }
  int LineHeight() const override { return metrics_.height() + std::max(0, metrics_.leading()); }
  void DrawLine(int x, int y, std::string_view text) override {
    if (text.empty()) return;
    // drawText takes the baseline, so the ascent is added to y, the top of the line: with y 100
    // and an ascent of 12 the text stands on 112.
    painter_.drawText(QPoint(x, y + metrics_.ascent()), ToQt(codec_, text));
  }
  void NewPage() override {
    printer_.newPage();
    // The application goes on while its pages are made: timers, painting,
    // clicks (a click that would print this control again does nothing).
    QCoreApplication::processEvents();
  }

 private:
  QPrinter& printer_;
  QPainter& painter_;
  const Codec& codec_;
  QFontMetrics metrics_;
};

}  // namespace

QFont PrintFontOf(const std::optional<LogFont>& font, const Codec& codec) {
  QFont base(kDefaultFontFamily);
  base.setPointSize(kDefaultPrintPoints);
  if (!font) return base;
  return FontOfLogFont(*font, codec, base, kMaxPrintFontHeight);
}

bool PrintTextPages(QPrinter& printer, const PrintRequest& request, const Codec& codec) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QtPrintDevice device(printer, painter, PrintFontOf(request.font, codec), codec);
  DrawTextPages(request.lines, device);
  return painter.end();
}

}  // namespace korset::ui
