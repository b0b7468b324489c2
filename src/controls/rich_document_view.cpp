// SPDX-License-Identifier: MIT
#include "controls/rich_document_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <span>

#include "appfile/limits.h"
#include "images/bitmap_decoder.h"
#include "images/bitmap_file.h"
#include "resources/bitmap_image.h"
#include "richtext/picture_size.h"
#include "richtext/rtf_limits.h"
#include "richtext/table_grid.h"

namespace korset::ui {
namespace {

using richtext::Alignment;
using richtext::CharFormat;
using richtext::Paragraph;
using richtext::Picture;
using richtext::PictureKind;
using richtext::Table;
using richtext::Underline;
using richtext::VerticalPosition;

// Twips at the 96 pixels per inch the layout works in.
constexpr double kTwipsPerPixel = 1440.0 / 96.0;
double Pixels(int twips) {
  return twips / kTwipsPerPixel;
}
int Twips(int pixels) {
  return static_cast<int>(std::min<double>(pixels * kTwipsPerPixel, richtext::kMaxMeasure));
}

QColor ColourOf(const richtext::Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont::StyleHint StyleHintOf(richtext::FontFamily family) {
  switch (family) {
    case richtext::FontFamily::kRoman:
      return QFont::Serif;
    case richtext::FontFamily::kSwiss:
      return QFont::SansSerif;
    case richtext::FontFamily::kModern:
      return QFont::Monospace;
    case richtext::FontFamily::kScript:
      return QFont::Cursive;
    case richtext::FontFamily::kDecor:
      return QFont::Decorative;
    default:
      return QFont::AnyStyle;
  }
}

// The nearest line Qt draws. It has no double line and no weight of its
// own for the line (the font decides it), so double and thick underlines
// show as a single line; word-only underlining is a single line that the
// builder leaves out under the spaces.
QTextCharFormat::UnderlineStyle UnderlineOf(Underline u) {
  switch (u) {
    case Underline::kNone:
      return QTextCharFormat::NoUnderline;
    case Underline::kDotted:
      return QTextCharFormat::DotLine;
    case Underline::kDashed:
      return QTextCharFormat::DashUnderline;
    case Underline::kWave:
      return QTextCharFormat::WaveUnderline;
    case Underline::kSingle:
    case Underline::kDouble:
    case Underline::kThick:
    case Underline::kWords:
      break;
  }
  return QTextCharFormat::SingleUnderline;
}

bool IsSpace(QChar c) {
  return c.isSpace() || c == QChar::LineSeparator;
}

// The layout looks for where a line may end as far as the end of the word,
// once for every line of it: a word of a whole file took time growing with
// the square of its length. A word this long gets a place where a line may
// end after each stretch of it, a zero-width space marked as the view's own
// so that the text read back leaves it out.
constexpr int kLongestStretch = 512;
constexpr int kAddedBreak = QTextFormat::UserProperty + 1;
constexpr char16_t kZeroWidthSpace = 0x200B;

QList<QTextLength> ColumnWidths(const richtext::TableGrid& grid) {
  QList<QTextLength> widths;
  for (int width : grid.widths) widths.append(QTextLength(QTextLength::FixedLength, Pixels(width)));
  return widths;
}

// A placeholder has no size of its own: only the file's goal sizes it.
QSizeF ShownPixels(const Picture& picture, const QImage& image) {
  const bool placeholder = picture.kind == PictureKind::kMetafile || image.isNull();
  const richtext::TwipSize natural =
      placeholder ? richtext::TwipSize{}
                  : richtext::TwipSize{Twips(image.width()), Twips(image.height())};
  const richtext::TwipSize shown = richtext::ShownSize(picture, natural);
  return QSizeF(Pixels(shown.width), Pixels(shown.height));
}

QTextCharFormat CharFormatOf(const CharFormat& f) {
  QTextCharFormat out;
  // The face goes through the substitutions the player set up at start.
  if (!f.font_face.empty()) out.setFontFamilies({QString::fromStdString(f.font_face)});
  out.setFontStyleHint(StyleHintOf(f.font_family));
  out.setFontPointSize(std::max(1, f.size_half_points) / 2.0);
  out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  out.setFontItalic(f.italic);
  out.setUnderlineStyle(UnderlineOf(f.underline));
  out.setFontStrikeOut(f.strike);
  if (f.position == VerticalPosition::kSuperscript)
    out.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  else if (f.position == VerticalPosition::kSubscript)
    out.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (f.foreground) out.setForeground(ColourOf(*f.foreground));
  if (f.background) out.setBackground(ColourOf(*f.background));
  if (!f.link_target.empty()) {
    // Marked as a link for what reads the document; the look stays the file's.
    out.setAnchor(true);
    out.setAnchorHref(QString::fromStdString(f.link_target));
  }
  return out;
}

Qt::Alignment AlignmentOf(Alignment a) {
  switch (a) {
    case Alignment::kCenter:
      return Qt::AlignHCenter;
    case Alignment::kRight:
      return Qt::AlignRight;
    case Alignment::kJustify:
      return Qt::AlignJustify;
    case Alignment::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

QTextBlockFormat BlockFormatOf(const Paragraph& p) {
  const richtext::ParagraphFormat& f = p.format;
  QTextBlockFormat out;
  out.setAlignment(AlignmentOf(f.alignment));
  out.setLeftMargin(Pixels(f.left_indent));
  out.setRightMargin(Pixels(f.right_indent));
  out.setTextIndent(Pixels(f.first_line_indent));
  // The part of a paragraph after a page break inside it goes on from the
  // part before: no first-line indent and no space between them.
  out.setTopMargin(p.continued ? 0 : Pixels(f.space_before));
  out.setBottomMargin(Pixels(f.space_after));
  if (p.continued) out.setTextIndent(0);
  // A hanging indent is a tab stop of its own: the tab after a list marker
  // goes to where the item's lines start. Qt measures tab positions from
  // where the line starts, the file from the left margin; the first line,
  // where tabs are written for, decides.
  std::vector<int> stops = f.tab_stops;
  if (f.first_line_indent < 0 && f.left_indent > 0) stops.push_back(f.left_indent);
  const int line_start = f.left_indent + (p.continued ? 0 : f.first_line_indent);
  QList<QTextOption::Tab> tabs;
  for (int stop : stops)
    if (stop > line_start)
      tabs.append(QTextOption::Tab(Pixels(stop - line_start), QTextOption::LeftTab));
  if (!tabs.isEmpty()) {
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
      return a.position < b.position;
    });
    out.setTabPositions(tabs);
  }
  if (p.page_break_before) out.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return out;
}

class Builder {
 public:
  explicit Builder(QTextDocument& doc) : doc_(doc) {}

  void Blocks(QTextCursor& cursor, const std::vector<richtext::Block>& blocks) {
    bool fresh = true;  // the cursor stands in an empty block of its own
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      if (const auto* p = std::get_if<Paragraph>(&blocks[i])) {
        AddParagraph(cursor, *p, fresh);
        fresh = false;
        const auto* next = i + 1 < blocks.size() ? std::get_if<Paragraph>(&blocks[i + 1]) : nullptr;
        if (next && next->continued) {
          QTextBlockFormat joined = cursor.blockFormat();
          joined.setBottomMargin(0);
          cursor.setBlockFormat(joined);
        }
      } else {
        AddTable(cursor, std::get<Table>(blocks[i]));
        fresh = true;
      }
    }
  }

 private:
  void AddParagraph(QTextCursor& cursor, const Paragraph& p, bool fresh) {
    const QTextBlockFormat& format = BlockLook(p);
    const QTextCharFormat first = p.runs.empty() ? QTextCharFormat() : Look(p.runs.front().format);
    if (fresh)
      cursor.setBlockFormat(format);
    else
      cursor.insertBlock(format, first);
    cursor.setBlockCharFormat(first);
    // A paragraph holds what an edit holds and the rest is dropped, as an
    // edit drops it: Qt's layout of one paragraph costs more than its length
    // and gives out long before a file of the rich edit's size ends.
    qsizetype room = static_cast<qsizetype>(limits::kMaxControlText);
    if (!p.list_marker.empty()) {
      QString marker = QString::fromStdString(p.list_marker) + '\t';
      room -= marker.size();
      cursor.insertText(marker, first);
    }
    for (const richtext::Run& run : p.runs) {
      if (room <= 0) break;
      if (run.format.hidden) continue;
      if (run.picture) {
        AddPicture(cursor, *run.picture);
        --room;  // a picture is one character of the text
        continue;
      }
      QString text = QString::fromStdString(run.text);
      if (text.size() > room) text.truncate(text[room - 1].isHighSurrogate() ? room - 1 : room);
      room -= text.size();
      text.replace('\n', QChar::LineSeparator);
      const QTextCharFormat look = Look(run.format);
      if (run.format.underline == Underline::kWords)
        InsertUnderlinedWords(cursor, text, look);
      else
        InsertText(cursor, text, look);
    }
    stretch_ = 0;
  }

  // Documents repeat a few formats over and over: each is turned into Qt's
  // once for as long as it goes on.
  const QTextCharFormat& Look(const CharFormat& f) {
    if (!last_char_ || !(*last_char_ == f)) {
      last_char_ = f;
      last_look_ = CharFormatOf(f);
    }
    return last_look_;
  }
  const QTextBlockFormat& BlockLook(const Paragraph& p) {
    if (!last_paragraph_ || !(last_paragraph_->format == p.format) ||
        last_paragraph_->continued != p.continued ||
        last_paragraph_->page_break_before != p.page_break_before) {
      last_paragraph_ = &p;
      last_block_look_ = BlockFormatOf(p);
    }
    return last_block_look_;
  }

  // The words underlined, the spaces between them not.
  void InsertUnderlinedWords(QTextCursor& cursor, const QString& text,
                             const QTextCharFormat& format) {
    QTextCharFormat spaces = format;
    spaces.setUnderlineStyle(QTextCharFormat::NoUnderline);
    qsizetype start = 0;
    while (start < text.size()) {
      const bool space = IsSpace(text[start]);
      qsizetype end = start;
      while (end < text.size() && IsSpace(text[end]) == space) ++end;
      InsertText(cursor, text.mid(start, end - start), space ? spaces : format);
      start = end;
    }
  }

  // `text`, with a break added after each long stretch without a blank.
  void InsertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      stretch_ = IsSpace(text[i]) ? 0 : stretch_ + 1;
      if (stretch_ < kLongestStretch || text[i].isHighSurrogate()) continue;
      QTextCharFormat added = format;
      added.setProperty(kAddedBreak, true);
      cursor.insertText(text.mid(start, i + 1 - start), format);
      cursor.insertText(QString(QChar(kZeroWidthSpace)), added);
      start = i + 1;
      stretch_ = 0;
    }
    cursor.insertText(text.mid(start), format);
  }

  void AddTable(QTextCursor& cursor, const Table& table) {
    const richtext::TableGrid placed = richtext::PlaceCells(table);
    if (table.rows.empty() || placed.columns == 0) return;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setColumnWidthConstraints(ColumnWidths(placed));
    QTextTable* grid =
        cursor.insertTable(static_cast<int>(table.rows.size()), placed.columns, format);
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
      const std::vector<richtext::TableCell>& cells = table.rows[r].cells;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const richtext::CellPlace& place = placed.rows[r][i];
        if (place.covered) continue;
        QTextCursor in = grid->cellAt(r, place.column).firstCursorPosition();
        Blocks(in, cells[i].blocks);
        // After the cell's text: the format of its first block is the cell's.
        if (cells[i].background) {
          QTextTableCell cell = grid->cellAt(r, place.column);
          QTextTableCellFormat shaded = cell.format().toTableCellFormat();
          shaded.setBackground(ColourOf(*cells[i].background));
          cell.setFormat(shaded);
        }
      }
    }
    // Last: a cell's span is part of its format, which its text sets anew.
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
      for (const richtext::CellPlace& place : placed.rows[r])
        if (!place.covered && (place.row_span > 1 || place.column_span > 1))
          grid->mergeCells(r, place.column, place.row_span, place.column_span);
    cursor = grid->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
  }

  void AddPicture(QTextCursor& cursor, const Picture& picture) {
    QImage image = PictureImage(picture);
    const QSizeF size = ShownPixels(picture, image);
    if (picture.kind == PictureKind::kMetafile || image.isNull()) {
      // Shown as an empty box of the size the file asks for: one clear
      // pixel drawn at that size, whatever size the file names.
      if (size.width() < 1 || size.height() < 1) return;
      image = QImage(1, 1, QImage::Format_ARGB32);
      image.fill(Qt::transparent);
    } else if (size.width() < 1 || size.height() < 1) {
      return;  // scaled down to nothing
    }
    const QString name = QString("korset-picture:%1").arg(++pictures_);
    doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor.insertImage(format);
  }

  QTextDocument& doc_;
  int pictures_ = 0;
  int stretch_ = 0;
  std::optional<CharFormat> last_char_;
  QTextCharFormat last_look_;
  const Paragraph* last_paragraph_ = nullptr;  ///< of the rich document, which outlives the builder
  QTextBlockFormat
      last_block_look_;  ///< characters without a blank at the end of the paragraph so far
};

}  // namespace

QImage PictureImage(const Picture& picture) {
  QImage image;
  switch (picture.kind) {
    case PictureKind::kPng:
      image.loadFromData(picture.bytes.data(), static_cast<int>(picture.bytes.size()), "PNG");
      break;
    case PictureKind::kJpeg:
      image.loadFromData(picture.bytes.data(), static_cast<int>(picture.bytes.size()), "JPEG");
      break;
    case PictureKind::kDib: {
      // A packed bitmap is a bitmap file without its file header, which the
      // reader takes as it is.
      std::optional<PackedBitmap> packed = ReadBitmapBytes(
          std::span<const unsigned char>(picture.bytes.data(), picture.bytes.size()));
      if (!packed) break;
      if (std::optional<RgbaImage> rgba = DecodeBitmap(*packed)) image = ImageOf(std::move(*rgba));
      break;
    }
    case PictureKind::kMetafile:
      break;
  }
  return image;
}

QString ShownText(const QTextDocument& doc) {
  QString text = doc.toPlainText();  // one character for each position
  std::vector<int> added;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().hasProperty(kAddedBreak))
        for (int i = 0; i < it.fragment().length(); ++i)
          added.push_back(it.fragment().position() + i);
  if (added.empty()) return text;
  std::sort(added.begin(), added.end());
  QString shown;
  shown.reserve(text.size());
  qsizetype from = 0;
  for (int at : added) {
    shown += QStringView(text).mid(from, at - from);
    from = at + 1;
  }
  shown += QStringView(text).mid(from);
  return shown;
}

void ShowRichDocument(const richtext::RichDocument& rich, QTextDocument& doc) {
  doc.clear();
  doc.setUndoRedoEnabled(false);
  QTextOption option = doc.defaultTextOption();
  option.setTabStopDistance(Pixels(rich.default_tab));
  doc.setDefaultTextOption(option);
  QTextCursor cursor(&doc);
  cursor.beginEditBlock();
  Builder(doc).Blocks(cursor, rich.blocks);
  cursor.endEditBlock();
}

}  // namespace korset::ui
