// SPDX-License-Identifier: MIT
#pragma once

// A rich-text document as the readers hand it to the front end: plain data,
// no behaviour, nothing that needs a window system. Lengths are in twips
// (1/1440 inch), font sizes in half-points.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korset::richtext {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

enum class Alignment { kLeft, kCenter, kRight, kJustify };
enum class FontFamily { kDefault, kRoman, kSwiss, kModern, kScript, kDecor, kTech, kBidi };
enum class Underline { kNone, kSingle, kDouble, kWords, kDotted, kDashed, kThick, kWave };
enum class VerticalPosition { kBaseline, kSuperscript, kSubscript };

struct CharFormat {
  std::string font_face;  ///< empty: the front end's default face
  FontFamily font_family = FontFamily::kDefault;
  int size_half_points = 24;
  bool bold = false;
  bool italic = false;
  Underline underline = Underline::kNone;
  bool strike = false;
  VerticalPosition position = VerticalPosition::kBaseline;
  std::optional<Rgb> foreground;  ///< none: the automatic colour
  std::optional<Rgb> background;  ///< highlight or shading; none: transparent
  bool hidden = false;
  std::string link_target;  ///< non-empty on the result runs of a hyperlink
  bool operator==(const CharFormat&) const = default;
};

enum class PictureKind { kPng, kJpeg, kDib, kMetafile };

struct Picture {
  PictureKind kind = PictureKind::kPng;
  /// The file's own bytes for PNG and JPEG, a packed device-independent
  /// bitmap for kDib; empty for a metafile, which is shown as a placeholder.
  std::vector<std::uint8_t> bytes;
  int width = 0;  ///< as the producer gave it (pixels or 0.01 mm by kind)
  int height = 0;
  int goal_width = 0;  ///< the size to show it at, 0 when not given
  int goal_height = 0;
  int scale_x = 100;  ///< percent of that size, across and down
  int scale_y = 100;
};

/// A stretch of text in one format, or one picture. Text is UTF-8; '\t' is a
/// tab, '\n' a line break inside the paragraph.
struct Run {
  std::string text;
  CharFormat format;
  std::optional<Picture> picture;  ///< set: the run is this picture, text empty
};

struct ParagraphFormat {
  Alignment alignment = Alignment::kLeft;
  int left_indent = 0;
  int right_indent = 0;
  int first_line_indent = 0;
  int space_before = 0;
  int space_after = 0;
  std::vector<int> tab_stops;  ///< positions, in the order given
  int list_level = 0;
  bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
  ParagraphFormat format;
  std::string list_marker;  ///< the visible bullet or number, empty if none
  bool page_break_before = false;
  /// The rest of the paragraph before it, after a page break inside that
  /// paragraph: no space and no first-line indent between the two.
  bool continued = false;
  std::vector<Run> runs;
};

struct Table;

/// A paragraph, or a table: in the document, and in a table's cells.
using Block = std::variant<Paragraph, Table>;

/// A cell's part in a merge with the cells above and below it.
enum class VerticalMerge { kNone, kFirst, kContinued };

struct TableCell {
  int right_edge = 0;             ///< from the row's cell boundaries; 0 when not given
  std::optional<Rgb> background;  ///< the cell's shading; none: the page shows
  VerticalMerge vertical_merge = VerticalMerge::kNone;
  std::vector<Block> blocks;  ///< paragraphs, and the tables nested in the cell
};

struct TableRow {
  int left_edge = 0;  ///< where the row starts, as the cells' right edges count
  std::vector<TableCell> cells;
};

struct Table {
  std::vector<TableRow> rows;
};

struct RichDocument {
  std::vector<Block> blocks;
  int default_tab = 720;  ///< the distance between the default tab stops
};

}  // namespace korset::richtext
