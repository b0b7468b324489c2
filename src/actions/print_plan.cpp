// SPDX-License-Identifier: MIT
#include "actions/print_plan.h"

#include <algorithm>

#include "appfile/application.h"

namespace korset {
namespace {

// Works out the lines, font and page layout of a print, keeping no state between calls. For plain
// text, DrawTextPages asks the device once for its page and line height, derives the geometry from
// them, and then places the lines one by one. For rich text, RichTextFormatRect converts the
// rectangle from RichTextFormatTwips to pixels and fits it to the page.
constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips, int dpi) {
  // The product is formed in 64 bits so that it cannot overflow, and the division drops the
  // fraction: 700 twips at 600 dpi give 291 pixels.
  return static_cast<int>(static_cast<std::int64_t>(twips) * dpi / kTwipsPerInch);
}

int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::string_view DocumentNameOf(PrintSource source) {
  switch (source) {
    case PrintSource::Edit:
      return kEditDocumentName;
    case PrintSource::ListBox:
      return kListDocumentName;
    case PrintSource::RichEdit:
      break;
  }
  return kRichDocumentName;
}

std::string CutPrintLine(std::string_view line) {
  return std::string(line.substr(0, kMaxPrintLine));
}

std::string ExpandPrintTabs(std::string_view line) {
  std::string out;
  out.reserve(std::min(line.size(), kMaxPrintLine));
  for (char c : line) {
    if (out.size() >= kMaxPrintLine) break;
    // A tab adds at least one space: 11 when the output holds 4 characters, and a full 15 when it
    // holds 15.
    if (c == '\t')
      out.append(kPrintTabColumns - out.size() % kPrintTabColumns, ' ');
    else
      out += c;
  }
  // A tab close to the limit can overshoot it: at 2046 characters it adds 9 spaces, giving 2055.
  if (out.size() > kMaxPrintLine) out.resize(kMaxPrintLine);
  return out;
}

std::int32_t PrintScaleOf(const ControlRec& c, PrintSource source) {
  return source == PrintSource::ListBox ? c.colour4.green : c.image1;
}

std::optional<LogFont> PrintFontOf(const Application& app, const ControlRec& c,
                                   PrintSource source) {
  const FontRec* rec = FindByName(app.fonts, c.font_name);
  if (!rec) return std::nullopt;
  LogFont font = rec->logfont;
  // The sign of the height survives scaling, so -12 at scale 8 gives -96. This is why the clamp
  // has a bound on both sides.
  const std::int64_t height = static_cast<std::int64_t>(font.height) * PrintScaleOf(c, source);
  font.height = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(height, -kMaxPrintFontHeight, kMaxPrintFontHeight));
  return font;
}

TextPageGeometry TextPageGeometryOf(const PrinterPage& page, int line_height) {
  TextPageGeometry g;
  g.left_margin = QuarterInch(page.dpi_x);
  g.top_margin = QuarterInch(page.dpi_y);
  // At least 1, because the next step divides by it.
  g.line_height = std::max(1, line_height);
  // Every line of a page lies inside the printable area: its bottom is at
  // most the area's.
  g.lines_per_page = std::max(1, (page.height - g.top_margin) / g.line_height);
  return g;
}

PrintRect RichTextFormatTwips(const PrinterPage& page) {
  return {700, 600, ClampToInt(4LL * page.width + 700), ClampToInt(4LL * page.height + 900)};
}

PrintRect RichTextFormatRect(const PrinterPage& page) {
  const PrintRect twips = RichTextFormatTwips(page);
  PrintRect r{TwipsToPixels(twips.left, page.dpi_x), TwipsToPixels(twips.top, page.dpi_y),
              TwipsToPixels(twips.right, page.dpi_x), TwipsToPixels(twips.bottom, page.dpi_y)};
  // At 600 dpi and a width of 4800, the converted right edge is 8291 and is pulled back to 4800 -
  // 291 = 4509. At 300 dpi and 2400 it is 2145, below the limit of 2255, and stays.
  r.right = std::min(r.right, page.width - r.left);
  r.bottom = std::min(r.bottom, page.height - r.top);
  // A page smaller than its margins still gets a place to print.
  r.right = std::max(r.right, r.left + 1);
  r.bottom = std::max(r.bottom, r.top + 1);
  return r;
}

int DrawTextPages(const std::vector<std::string>& lines, PrintDevice& device) {
  const TextPageGeometry g = TextPageGeometryOf(device.Page(), device.LineHeight());
  // Counts the page the device has already started, so an empty list still returns 1.
  int pages = 1;
  int on_page = 0;
  for (const std::string& line : lines) {
    // A page is started only for a line that goes on it: a page that the
    // last line filled is not followed by an empty one.
    if (on_page == g.lines_per_page) {
      device.NewPage();
      ++pages;
      on_page = 0;
    }
    device.DrawLine(g.left_margin, g.top_margin + on_page * g.line_height, line);
    ++on_page;
  }
  return pages;
}

}  // namespace korset
