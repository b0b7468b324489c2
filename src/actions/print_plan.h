// SPDX-License-Identifier: MIT
#pragma once

// What a print of an edit, a list box or a rich edit puts on paper: the lines
// and their font, the page geometry in printer pixels, and the plain-text
// pages drawn on a narrow print device that the front end implements.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appfile/application.h"
#include "appfile/records.h"
#include "platform/host.h"

namespace korset {

/// Names of the print jobs (and of the PDF files' titles).
inline constexpr std::string_view kEditDocumentName = "Edit-Text";
inline constexpr std::string_view kListDocumentName = "ListBox-Text";
inline constexpr std::string_view kRichDocumentName = "(RTF Document)";
/// The job name of a browser's page.
inline constexpr std::string_view kWebPageDocumentName = "(Web Page)";

/// The longest line a plain-text print holds; longer ones are cut.
inline constexpr std::size_t kMaxPrintLine = 2047;
/// An edit's tabs reach the next multiple of this many columns.
inline constexpr std::size_t kPrintTabColumns = 15;
/// Bound of a scaled print font's height, in printer pixels.
inline constexpr std::int32_t kMaxPrintFontHeight = 10000;

/// The document name of a print of `source`.
std::string_view DocumentNameOf(PrintSource source);

/// What a print action asks the front end to print, once the engine has
/// decided there is something to print.
struct PrintRequest {
  PrintSource source = PrintSource::Edit;
  std::string document_name;
  /// Plain-text prints: the lines as they go on paper (tabs expanded for
  /// an edit, each cut to kMaxPrintLine). Empty for rich text.
  std::vector<std::string> lines;
  /// The print font with its height already scaled; nullopt: the front
  /// end's default print font (the control names no font of the file).
  std::optional<LogFont> font;
};

/// `line` cut to kMaxPrintLine characters.
std::string CutPrintLine(std::string_view line);
/// `line` with each tab replaced by the spaces up to the next multiple of
/// kPrintTabColumns of the output, cut to kMaxPrintLine characters.
std::string ExpandPrintTabs(std::string_view line);

/// The print scale of `c`: an edit keeps it at offset 352, a list box in
/// the green of its fourth colour (offset 184).
std::int32_t PrintScaleOf(const ControlRec& c, PrintSource source);

/// The logfont of the first FontRec named by `c`'s font name with its height
/// multiplied by the print scale; nullopt when no FontRec has that name.
std::optional<LogFont> PrintFontOf(const Application& app, const ControlRec& c, PrintSource source);

/// A printer's page: its resolution and its printable area, in pixels.
struct PrinterPage {
  int dpi_x = 0;
  int dpi_y = 0;
  int width = 0;
  int height = 0;
};

/// The geometry of a plain-text page, in printer pixels.
struct TextPageGeometry {
  int left_margin = 0;
  int top_margin = 0;
  int line_height = 0;
  int lines_per_page = 0;
};

/// A quarter of an inch at `dpi` pixels per inch.
constexpr int QuarterInch(int dpi) {
  return dpi / 4;
}

/// Margins of a quarter inch and as many lines as fit between the top
/// margin and the bottom of the printable area; at least one line a page,
/// however tall the font.
TextPageGeometry TextPageGeometryOf(const PrinterPage& page, int line_height);

/// A rectangle in printer pixels, right and bottom exclusive.
struct PrintRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const PrintRect&) const = default;
};

/// The rich-text format rectangle in twips: left 700, top 600, right
/// 4 × width + 700, bottom 4 × height + 900 (width and height in pixels).
PrintRect RichTextFormatTwips(const PrinterPage& page);

/// That rectangle in printer pixels. Above some 300 pixels per inch it would
/// reach past the printable area, and what lay there would be lost, so its
/// right and bottom stop that far inside the area as its left and top lie.
PrintRect RichTextFormatRect(const PrinterPage& page);

/// The surface a plain-text print draws on: one printer, its font chosen.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual PrinterPage Page() const = 0;
  /// Height plus external leading of the print font on the printer.
  virtual int LineHeight() const = 0;
  /// Draws `text` (code-page bytes) with the top left of its cell at x, y.
  virtual void DrawLine(int x, int y, std::string_view text) = 0;
  /// Ends the page and starts the next.
  virtual void NewPage() = 0;
};

/// Draws `lines` page by page on `device`, which has its first page started;
/// no page is started after the last line. Returns the number of pages.
int DrawTextPages(const std::vector<std::string>& lines, PrintDevice& device);

}  // namespace korset
