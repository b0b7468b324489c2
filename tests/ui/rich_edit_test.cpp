// SPDX-License-Identifier: MIT
#include "controls/rich_edit.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QHelpEvent>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QToolTip>
#include <functional>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "controls/rich_document_view.h"
#include "forms/dialog_window.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader.h"
#include "support/hostile_rtf.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeStringVar;
using korset::testing::TempDir;
using testing::RunningPlayer;

// The name R is what RichOf looks up, and kind 12 makes the player build a RichEdit for it. The
// content is a file name, looked up in the directory the player is given, not the text itself.
ControlRec RichRec(std::string content) {
  ControlRec c;
  c.name = "R";
  c.form_name = "MAIN_WINDOW";
  c.kind = 12;
  c.content = std::move(content);
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 300;
  c.height = 200;
  c.option1 = 1;
  return c;
}

// The two actions differ only in the file they load into R. A test that runs LOAD has to write
// next.rtf first, while gone.rtf is never written, so LOAD_GONE is the failing load.
Application RichApp(std::string content) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.controls = {RichRec(std::move(content))};
  app.actions = {MakeAction("LOAD", 89, "R", {}, "next.rtf"),
                 MakeAction("LOAD_GONE", 89, "R", {}, "gone.rtf")};
  return app;
}

// The cast gives null when the widget is not a RichEdit, so check the result before using it.
RichEdit* RichOf(RunningPlayer& p) {
  return dynamic_cast<RichEdit*>(p.Widget("R"));
}

/// The cursor selecting the first `text` in the rich edit's document.
QTextCursor Find(RichEdit& r, const QString& text) {
  // The cursor is null when the text is absent. Its position is the end of the match, so
  // charFormat() on it describes the last character found. The search ignores case, so a sample
  // must not hold a small x ahead of its X.
  return r.document()->find(text);
}

// RTF carries picture data as hex digits unless told otherwise, so encoded bytes must pass through
// here before they go into a \pict group.
std::string HexOf(const QByteArray& bytes) {
  return bytes.toHex().toStdString();
}

// Encodes a picture of one colour in memory. The buffer must be open for writing before the image
// is saved into it.
QByteArray PngOf(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Two red pixels, 24 bits each, as a packed bitmap (header, then one row).
constexpr std::string_view kRedDib =
    "280000000200000001000000010018000000000008000000000000000000000000000000"
    "00000000"
    "0000ff0000ff0000";

/// The picture right after `c`; an invalid format when there is none.
QTextImageFormat ImageAfter(const QTextCursor& c) {
  // A cursor's charFormat() describes the character before it. With c at the end of the match, the
  // picture is the next character, so the cursor has to stand one further on to read its format.
  QTextCursor next = c;
  next.setPosition(c.position() + 1);
  return next.charFormat().toImageFormat();
}

// One sample file and the check on what it turns into. A failed ASSERT inside the check leaves
// only that check, and the loop goes on with the next case.
struct FormatCase {
  const char* name;
  std::string rtf;
  QString text;  ///< found in the document; the check reads its formats
  std::function<void(const QTextCursor&)> check;
};

// Each case takes the whole path: the RTF is written to a file, a running player loads it into the
// control, and the check reads the formats of the resulting Qt document at the text found.
TEST(RichEdit, ShowsTheFormatsOfItsFile) {
  const std::vector<FormatCase> cases = {
      {"bold", "{\\rtf1 a{\\b X}b}", "X",
       [](const QTextCursor& c) { EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold); }},
      {"size in half-points", "{\\rtf1\\fs40 X}", "X",
       [](const QTextCursor& c) { EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 20.0); }},
      {"italic, underline, strike, superscript", "{\\rtf1\\i\\ul\\strike\\super X}", "X",
       [](const QTextCursor& c) {
         const QTextCharFormat f = c.charFormat();
         EXPECT_TRUE(f.fontItalic());
         EXPECT_EQ(f.underlineStyle(), QTextCharFormat::SingleUnderline);
         EXPECT_TRUE(f.fontStrikeOut());
         EXPECT_EQ(f.verticalAlignment(), QTextCharFormat::AlignSuperScript);
       }},
      {"face", "{\\rtf1{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0 X}", "X",
       [](const QTextCursor& c) {
         EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{"Times New Roman"});
       }},
      {"colours",
       "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\cf1\\highlight2 X}",
       "X",
       [](const QTextCursor& c) {
         // Entry 0 of the colour table is the empty one before the first semicolon, so \cf1 is red
         // and \highlight2 is blue.
         EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
         EXPECT_EQ(c.charFormat().background().color(), QColor(0, 0, 255));
       }},
      {"alignment", "{\\rtf1\\qc X\\par}", "X",
       [](const QTextCursor& c) { EXPECT_EQ(c.blockFormat().alignment(), Qt::AlignHCenter); }},
      {"indents and spacing", "{\\rtf1\\li720\\fi-360\\ri1440\\sb150\\sa300 X\\par}", "X",
       [](const QTextCursor& c) {
         const QTextBlockFormat f = c.blockFormat();
         // RTF measures in twips, 1440 to the inch, and the document in pixels at 96 to the inch,
         // so 15 twips make one pixel: 720 / 15 = 48, -360 / 15 = -24, 1440 / 15 = 96, 150 / 15 =
         // 10 and 300 / 15 = 20.
         EXPECT_DOUBLE_EQ(f.leftMargin(), 48);
         EXPECT_DOUBLE_EQ(f.textIndent(), -24);
         EXPECT_DOUBLE_EQ(f.rightMargin(), 96);
         EXPECT_DOUBLE_EQ(f.topMargin(), 10);
         EXPECT_DOUBLE_EQ(f.bottomMargin(), 20);
       }},
      {"tab stops", "{\\rtf1\\tx1440\\tx720 X\\par}", "X",
       [](const QTextCursor& c) {
         const QList<QTextOption::Tab> tabs = c.blockFormat().tabPositions();
         ASSERT_EQ(tabs.size(), 2);
         // The file names 1440 before 720, yet the stops must come out in ascending order: 720 /
         // 15 = 48, then 1440 / 15 = 96.
         EXPECT_DOUBLE_EQ(tabs[0].position, 48);
         EXPECT_DOUBLE_EQ(tabs[1].position, 96);
       }},
      {"tab stops from the left margin, the hanging indent one of them",
       "{\\rtf1\\li720\\fi-360\\tx1440 {\\pntext 1.\\tab}X\\par}", "X",
       [](const QTextCursor& c) {
         // Qt counts from where the first line starts, 360 twips in.
         const QList<QTextOption::Tab> tabs = c.blockFormat().tabPositions();
         ASSERT_EQ(tabs.size(), 2);
         // The left margin at 720 twips acts as a stop of its own: (720 - 360) / 15 = 24. The stop
         // the file sets follows at (1440 - 360) / 15 = 72.
         EXPECT_DOUBLE_EQ(tabs[0].position, 24);
         EXPECT_DOUBLE_EQ(tabs[1].position, 72);
       }},
      {"list marker", "{\\rtf1\\pard{\\pntext 3)\\tab}{\\*\\pn\\pnlvlbody\\pndec}X\\par}", "X",
       [](const QTextCursor& c) { EXPECT_EQ(c.block().text(), "3)\tX"); }},
      {"list numbers from the old numbering alone",
       "{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}\\fi-360\\li720 One\\par "
       "X\\par}",
       "X", [](const QTextCursor& c) { EXPECT_EQ(c.block().text(), "2.\tX"); }},
      {"symbol font text, as the characters it draws and in a face that has them",
       "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}}\\f0 a{\\f1 abg}\\par}",
       "\u03b1\u03b2\u03b3",
       [](const QTextCursor& c) {
         // The search has already proved that a, b and g became Greek letters. A symbol face would
         // draw those characters wrongly, so the family must have changed along with the text.
         EXPECT_FALSE(c.charFormat().fontFamilies().toStringList().contains("Symbol"));
       }},
      {"link", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://example.org/\"}{\\fldrslt X}}}",
       "X",
       [](const QTextCursor& c) {
         EXPECT_EQ(c.charFormat().anchorHref(), "http://example.org/");
         // The field's result asks for no underline, and being a link must not add one.
         EXPECT_EQ(c.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
       }},
      {"page break", "{\\rtf1 a\\par\\page X\\par}", "X",
       [](const QTextCursor& c) {
         EXPECT_EQ(c.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
       }},
      {"page break inside a paragraph", "{\\rtf1\\fi360\\sb100\\sa200 a\\page X\\par}", "X",
       [](const QTextCursor& c) {
         // The break splits the paragraph into two blocks that share its spacing. The first keeps
         // the first-line indent of 360 / 15 = 24 but no space below; the second has no indent or
         // space above and takes the space below, 200 / 15.
         const QTextBlockFormat after = c.blockFormat();
         EXPECT_EQ(after.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
         EXPECT_DOUBLE_EQ(after.textIndent(), 0);
         EXPECT_DOUBLE_EQ(after.topMargin(), 0);
         EXPECT_DOUBLE_EQ(after.bottomMargin(), 200 / 15.0);
         const QTextBlockFormat before = c.block().previous().blockFormat();
         EXPECT_DOUBLE_EQ(before.textIndent(), 24);
         EXPECT_DOUBLE_EQ(before.bottomMargin(), 0);
       }},
      {"column widths from the cells' right edges",
       "{\\rtf1\\trowd\\trleft-300\\cellx1200\\cellx5700 A\\cell X\\cell\\row}", "X",
       [](const QTextCursor& c) {
         QTextTable* table = c.currentTable();
         ASSERT_NE(table, nullptr);
         const QList<QTextLength> widths = table->format().columnWidthConstraints();
         ASSERT_EQ(widths.size(), 2);
         // A width is the distance between neighbouring right edges, the first counted from the
         // row's left edge: (1200 + 300) / 15 = 100 and (5700 - 1200) / 15 = 300.
         EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 100));
         EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 300));
       }},
      {"a nested table in its cell",
       "{\\rtf1\\trowd\\cellx3000\\pard\\intbl\\itap1 out\\par\\pard\\intbl\\itap2 X\\nestcell"
       "{\\*\\nesttableprops\\trowd\\cellx900\\nestrow}\\pard\\intbl\\itap1\\cell\\row}",
       "X",
       [](const QTextCursor& c) {
         // currentTable() gives the innermost table around the cursor. The parent frame of a
         // nested table is the table that holds it, which is how the check climbs from inner to
         // outer. The inner cell is 900 / 15 = 60 wide.
         QTextTable* inner = c.currentTable();
         ASSERT_NE(inner, nullptr);
         QTextFrame* holder = inner->parentFrame();
         auto* outer = qobject_cast<QTextTable*>(holder);
         ASSERT_NE(outer, nullptr);
         EXPECT_EQ(outer->cellAt(0, 0).firstCursorPosition().block().text(), "out");
         EXPECT_EQ(inner->format().columnWidthConstraints().value(0),
                   QTextLength(QTextLength::FixedLength, 60));
       }},
      {"cells spanning columns and rows",
       "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000 a\\cell b\\cell c\\cell\\row"
       "\\trowd\\cellx2000\\clvmgf\\cellx3000 X\\cell tall\\cell\\row"
       "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000 d\\cell e\\cell\\cell\\row}",
       "X",
       [](const QTextCursor& c) {
         QTextTable* table = c.currentTable();
         ASSERT_NE(table, nullptr);
         // The grid comes from the edges of all rows together: 1000, 2000 and 3000 make three
         // columns, although the middle row defines only two cells.
         ASSERT_EQ(table->rows(), 3);
         ASSERT_EQ(table->columns(), 3);
         // The cell of X ends at 2000 and so covers the first two columns of the grid.
         const QTextTableCell wide = table->cellAt(c);
         EXPECT_EQ(wide.row(), 1);
         EXPECT_EQ(wide.column(), 0);
         EXPECT_EQ(wide.columnSpan(), 2);
         // \clvmgf starts a vertical merge in the middle row and \clvmrg continues it in the last,
         // so asking for row 2 gives the cell that begins in row 1.
         const QTextTableCell tall = table->cellAt(2, 2);
         EXPECT_EQ(tall.row(), 1);
         EXPECT_EQ(tall.rowSpan(), 2);
         EXPECT_EQ(tall.firstCursorPosition().block().text(), "tall");
         // First and last position share one block: the empty cell merged in from the last row
         // must not leave a blank paragraph behind.
         EXPECT_EQ(tall.firstCursorPosition().block(), tall.lastCursorPosition().block());
         EXPECT_EQ(table->cellAt(2, 1).firstCursorPosition().block().text(), "e");
       }},
      {"a picture scaled by half",
       "{\\rtf1 X{\\pict\\dibitmap0\\picscalex50\\picscaley50\\picwgoal1200\\pichgoal600 " +
           std::string(kRedDib) + "}\\par}",
       "X",
       [](const QTextCursor& c) {
         const QTextImageFormat image = ImageAfter(c);
         ASSERT_TRUE(image.isValid());
         // The goal size is scaled before the conversion to pixels: 1200 twips at 50 percent are
         // 600, and 600 / 15 = 40; likewise 600 become 300, and 300 / 15 = 20. The bitmap's own
         // two pixels play no part.
         EXPECT_DOUBLE_EQ(image.width(), 40);
         EXPECT_DOUBLE_EQ(image.height(), 20);
       }},
      {"default tab stops every half inch", "{\\rtf1 a\\tab X\\par}", "X",
       [](const QTextCursor& c) {
         EXPECT_DOUBLE_EQ(c.document()->defaultTextOption().tabStopDistance(), 48);
         const QTextLine line = c.block().layout()->lineForTextPosition(0);
         // The cursor stands after X, so one position back is the left edge of X, just where the
         // tab ended. Half an inch is 720 twips, or 48 pixels.
         EXPECT_NEAR(line.cursorToX(c.positionInBlock() - 1), 48, 0.5);
       }},
      {"default tab stops as the file sets them", "{\\rtf1\\deftab1440 a\\tab X\\par}", "X",
       [](const QTextCursor& c) {
         const QTextLine line = c.block().layout()->lineForTextPosition(0);
         // Measured on the laid out line: 1440 / 15 = 96, twice the distance used when the file
         // sets none.
         EXPECT_NEAR(line.cursorToX(c.positionInBlock() - 1), 96, 0.5);
       }},
      {"measures beyond any page",
       "{\\rtf1\\li2147483647\\fi2147483647\\ri-2147483648\\tx2147483647 a\\tab X\\par}", "X",
       [](const QTextCursor& c) {
         const QTextBlockFormat f = c.blockFormat();
         // Values at the ends of the 32-bit range are held to kMaxMeasure on either side of zero,
         // so neither the conversion nor the layout works with the raw numbers.
         EXPECT_DOUBLE_EQ(f.leftMargin(), richtext::kMaxMeasure / 15.0);
         EXPECT_DOUBLE_EQ(f.textIndent(), richtext::kMaxMeasure / 15.0);
         EXPECT_DOUBLE_EQ(f.rightMargin(), -richtext::kMaxMeasure / 15.0);
       }},
      {"a picture in a table cell",
       "{\\rtf1\\trowd\\cellx3000 X{\\pict\\dibitmap0 " + std::string(kRedDib) + "}\\cell\\row}",
       "X",
       [](const QTextCursor& c) {
         ASSERT_NE(c.currentTable(), nullptr);
         QTextCursor next = c;
         // As in ImageAfter, the cursor moves past the picture to read its format. It is kept here
         // because its table is checked too: the picture has to stay inside the cell.
         next.setPosition(c.position() + 1);
         ASSERT_TRUE(next.charFormat().isImageFormat());
         EXPECT_NE(next.currentTable(), nullptr);
       }},
      {"a shaded table cell",
       "{\\rtf1{\\colortbl;\\red10\\green120\\blue200;}\\trowd\\cellx1000\\clcbpat1\\cellx2000 "
       "A\\cell X\\cell\\row}",
       "X",
       [](const QTextCursor& c) {
         QTextTable* table = c.currentTable();
         ASSERT_NE(table, nullptr);
         // \clcbpat1 stands before \cellx2000 and so belongs to the second cell alone. The first
         // must have no brush at all, not merely a white one.
         EXPECT_EQ(table->cellAt(c).format().background().color(), QColor(10, 120, 200));
         EXPECT_EQ(table->cellAt(0, 0).format().background().style(), Qt::NoBrush);
       }},
      {"table cell", "{\\rtf1\\trowd\\cellx1000\\cellx2000 A\\cell X\\cell\\row}", "X",
       [](const QTextCursor& c) {
         QTextTable* table = c.currentTable();
         ASSERT_NE(table, nullptr);
         EXPECT_EQ(table->rows(), 1);
         EXPECT_EQ(table->columns(), 2);
         EXPECT_EQ(table->cellAt(c).column(), 1);
         // A cell's text is read by selecting from its first position to the end of that block.
         QTextCursor first = table->cellAt(0, 0).firstCursorPosition();
         first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
         EXPECT_EQ(first.selectedText(), "A");
       }},
      {"metafile", "{\\rtf1 X{\\pict\\wmetafile8\\picwgoal300\\pichgoal150 0100}\\par}", "X",
       [](const QTextCursor& c) {
         const QTextImageFormat image = ImageAfter(c);
         ASSERT_TRUE(image.isValid());
         // The size comes from the goal measures, 300 / 15 = 20 and 150 / 15 = 10; the data itself
         // is only two bytes long.
         EXPECT_DOUBLE_EQ(image.width(), 20);
         EXPECT_DOUBLE_EQ(image.height(), 10);
       }},
      {"packed bitmap", "{\\rtf1 X{\\pict\\dibitmap0 " + std::string(kRedDib) + "}\\par}", "X",
       [](const QTextCursor& c) {
         const QTextImageFormat image = ImageAfter(c);
         ASSERT_TRUE(image.isValid());
         // With no goal size given, the picture takes its size in pixels from the bitmap, two by
         // one.
         EXPECT_DOUBLE_EQ(image.width(), 2);
         EXPECT_DOUBLE_EQ(image.height(), 1);
         // The text holds only a name for the picture. The pixels are a resource of the document
         // under that name, so they are fetched from there.
         const QImage pixels = c.document()
                                   ->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                   .value<QImage>();
         EXPECT_EQ(pixels.pixelColor(1, 0), QColor(255, 0, 0));
       }},
  };
  for (const FormatCase& k : cases) {
    SCOPED_TRACE(k.name);
    // A new directory and player for each case, so no file or document of an earlier case can
    // satisfy a later check.
    TempDir dir;
    dir.Write("doc.rtf", k.rtf);
    RunningPlayer p(RichApp("doc.rtf"), dir.path());
    RichEdit* r = RichOf(p);
    ASSERT_NE(r, nullptr);
    QTextCursor found = Find(*r, k.text);
    // Without the sample text the check would read formats from a null cursor, so the test stops
    // here and prints what the document holds instead.
    ASSERT_FALSE(found.isNull()) << r->PlainText().toStdString();
    k.check(found);
  }
}

TEST(RichEdit, UnderlinesAsTheNearestLineQtDraws) {
  struct Case {
    const char* word;
    QTextCharFormat::UnderlineStyle style;
  };
  // Double and thick underlines have no counterpart among Qt's styles and are expected as a single
  // line. The dotted, dashed and wavy ones keep their own style.
  const std::vector<Case> cases = {
      {"ul", QTextCharFormat::SingleUnderline},   {"uldb", QTextCharFormat::SingleUnderline},
      {"ulth", QTextCharFormat::SingleUnderline}, {"uld", QTextCharFormat::DotLine},
      {"uldash", QTextCharFormat::DashUnderline}, {"ulwave", QTextCharFormat::WaveUnderline},
      {"ulnone", QTextCharFormat::NoUnderline},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.word);
    TempDir dir;
    // The keyword is spliced into a group around X. The space after it ends the control word and
    // is not part of the text.
    dir.Write("doc.rtf", std::string("{\\rtf1 a {\\") + k.word + " X}\\par}");
    RunningPlayer p(RichApp("doc.rtf"), dir.path());
    RichEdit* r = RichOf(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Find(*r, "X").charFormat().underlineStyle(), k.style);
  }
}

TEST(RichEdit, WordUnderliningLeavesTheSpacesOut) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 {\\ulw one two}\\par}");
  RunningPlayer p(RichApp("doc.rtf"), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  QTextCursor c(r->document());
  QString underlined;
  // One round for each of the seven characters of "one two", building a map of u and - so that a
  // failure shows which character is wrong.
  for (int i = 0; i < 7; ++i) {
    c.setPosition(i + 1);  // the format of the character before the cursor
    underlined += c.charFormat().underlineStyle() == QTextCharFormat::SingleUnderline ? 'u' : '-';
  }
  EXPECT_EQ(underlined, "uuu-uuu");
}

TEST(RichEdit, ShowsAPngPicture) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1{\\pict\\pngblip\\picw40\\pich40 " +
                           HexOf(PngOf(QSize(40, 40), QColor(255, 0, 0))) + "}\\par}");
  RunningPlayer p(RichApp("doc.rtf"), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  const QImage shot = r->viewport()->grab().toImage();
  const int margin = static_cast<int>(r->document()->documentMargin());
  // The layout begins one document margin in. A point 20 pixels further is the middle of the 40
  // pixel picture, and one 60 pixels further lies beyond its right edge, which shows that the
  // picture is not stretched.
  EXPECT_EQ(shot.pixelColor(margin + 20, margin + 20), QColor(255, 0, 0));
  EXPECT_NE(shot.pixelColor(margin + 60, margin + 20), QColor(255, 0, 0));
}

TEST(RichEdit, ALoadReplacesTheContentAndAMissingFileKeepsIt) {
  TempDir dir;
  // Written in another letter case than the "doc.rtf" the control names, so the lookup must ignore
  // case even where the file system does not.
  dir.Write("Doc.RTF", "{\\rtf1 first\\par}");
  dir.Write("next.rtf", "{\\rtf1{\\b second}\\par third}");
  // The content is found as the Player finds application files.
  RunningPlayer p(RichApp("doc.rtf"), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  // The closing \par ends the paragraph and does not add an empty one after it, so no line break
  // follows the text.
  EXPECT_EQ(r->PlainText(), "first");

  RunActions(p.player(), "LOAD");
  EXPECT_EQ(r->PlainText(), "second\nthird");
  EXPECT_EQ(Find(*r, "second").charFormat().fontWeight(), QFont::Bold);

  RunActions(p.player(), "LOAD_GONE");
  EXPECT_EQ(r->PlainText(), "second\nthird");
}

TEST(RichEdit, AMissingOrNonRtfFile) {
  struct Case {
    const char* name;
    // Without a value no file is written at all, which differs from an empty file.
    std::optional<std::string> file;
    QString shown;
  };
  for (const Case& k : std::vector<Case>{
           {"missing", std::nullopt, ""},
           {"plain text", "line one\r\nline {\\b two}", "line one\nline {\\b two}"}}) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    if (k.file) dir.Write("doc.txt", *k.file);
    RunningPlayer p(RichApp("doc.txt"), dir.path());
    RichEdit* r = RichOf(p);
    ASSERT_NE(r, nullptr);
    // A missing file leaves the control empty. Text without an RTF header is shown literally, so
    // {\b two} keeps its braces and backslash, and the CR LF pair becomes a single line break.
    EXPECT_EQ(r->PlainText(), k.shown);
  }
}

// Dialog D holds edit A, rich edit R and edit B, in that tab order.
Application DialogApp(std::int32_t no_close) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  DialogRec d = MakeDialog("D");
  d.mode = 1;
  d.frame_style = 7;
  d.width = 340;
  d.height = 260;
  // With 0 the Escape key closes the dialog; with 1 the dialog stays open.
  d.no_close = no_close;
  app.dialogs = {d};
  auto control = [](std::string name, ControlKind kind, int y, int height) {
    ControlRec c =
        korset::testing::MakePlacedControl(std::move(name), kind, "D", 10, y, 300, height);
    c.option6 = 1;  // a tab stop
    return c;
  };
  ControlRec r = control("R", ControlKind::RichEdit, 40, 120);
  r.option6 = 0;  // the rich edit is a tab stop unless option6 says otherwise
  r.content = "doc.rtf";
  app.controls = {control("A", ControlKind::Edit, 10, 24), r,
                  control("B", ControlKind::Edit, 170, 24)};
  return app;
}

// Returns a guarded pointer, which turns null by itself once the dialog is destroyed. The Escape
// test depends on that to tell a closed dialog from an open one.
QPointer<QWidget> OpenDialog(RunningPlayer& p) {
  RunNamed(p.player(), p.main_form().handle(), "D");
  RunningPlayer::Settle();
  DialogWindow* w = DialogWindow::OpenNamed(p.shell(), "D");
  if (w) {
    // A widget has keyboard focus only while its window is active, so the focus checks and key
    // presses of the callers need this wait.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  return w;
}

TEST(RichEdit, TabAndShiftTabLeaveItForTheNeighbourTabStops) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 one\\tab two\\par}");
  RunningPlayer p(DialogApp(0), dir.path());
  ASSERT_FALSE(OpenDialog(p).isNull());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  r->setFocus();
  ASSERT_TRUE(r->hasFocus());
  QTest::keyClick(r, Qt::Key_Tab);
  EXPECT_TRUE(p.Widget("B")->hasFocus());
  EXPECT_EQ(r->PlainText(), "one\ttwo");  // nothing typed into it
  r->setFocus();
  // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
  QTest::keyClick(r, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(p.Widget("A")->hasFocus());
}

TEST(RichEdit, EscapeReachesItsDialogAsItWouldFromAnyControl) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 text\\par}");
  for (std::int32_t no_close : {0, 1}) {
    SCOPED_TRACE(no_close);
    RunningPlayer p(DialogApp(no_close), dir.path());
    QPointer<QWidget> w = OpenDialog(p);
    ASSERT_FALSE(w.isNull());
    RichEdit* r = RichOf(p);
    r->setFocus();
    QTest::keyClick(r, Qt::Key_Escape);
    RunningPlayer::Settle();
    // A widget given to deleteLater() lives until its DeferredDelete event is handled. Delivering
    // those events here lets the guarded pointer show whether the dialog has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Escape closes the dialog unless the dialog refuses to close by Escape.
    EXPECT_EQ(w.isNull(), no_close == 0);
  }
}

// `button` is the one that changed and `buttons` are those held down: a drag passes no button but
// the left one held, a release the left one and none held. The event is delivered before the call
// returns, so its effect can be checked at once.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(RichEdit, PressesMoveTheCaretWhileMovesAndReleasesAreNotSeen) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 alpha beta gamma\\par}");
  Application app = RichApp("doc.rtf");
  // Makes the window title show the pointer's position, which is how the test sees that the player
  // received the moves.
  app.header.show_pointer_position = 1;
  // The hint and the tooltip are given by the names of string variables, so the control shows
  // "read me" and "A tip", not HELP and TIP.
  app.controls[0].hint_name = "HELP";
  app.controls[0].tooltip_name = "TIP";
  app.string_vars = {MakeStringVar("HELP", "read me"), MakeStringVar("TIP", "A tip")};
  RunningPlayer p(std::move(app), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  // A scrolling text view receives its mouse events on the viewport, not on the control itself,
  // and cursorRect() counts in the viewport's coordinates too.
  QWidget* view = r->viewport();
  auto at = [&](int position) {
    QTextCursor c(r->document());
    c.setPosition(position);
    return r->cursorRect(c).center();
  };

  // A press puts the caret where it is.
  SendMouse(view, QEvent::MouseButtonPress, at(7), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(r->textCursor().position(), 7);
  // Dragging selects nothing: the view never sees the moves...
  SendMouse(view, QEvent::MouseMove, at(16), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(r->textCursor().hasSelection());
  EXPECT_EQ(r->textCursor().position(), 7);
  // ...but the player does: the pointer's place and the hint show.
  const QPoint inside = view->mapTo(r, at(16));
  EXPECT_EQ(p.window().windowTitle(), QString(" X %1 - Y %2").arg(inside.x()).arg(inside.y()));
  EXPECT_EQ(p.player().values().hint, "read me");
  EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);  // no I-beam over read-only text
  // The release is not seen either: the caret stays and nothing is selected.
  SendMouse(view, QEvent::MouseButtonRelease, at(16), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(r->textCursor().position(), 7);
  EXPECT_FALSE(r->textCursor().hasSelection());
  // A later press moves the caret again; leaving hides the hint.
  SendMouse(view, QEvent::MouseButtonPress, at(2), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(r->textCursor().position(), 2);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_EQ(p.player().values().hint, "");

  // The tooltip is the control's, wherever over it the pointer rests.
  EXPECT_EQ(r->toolTip(), "A tip");
  // Sent straight to the viewport, which makes the tip appear without waiting for the pointer to
  // rest. The tip is global to the application, so it is hidden again at the end.
  QHelpEvent help(QEvent::ToolTip, at(3), view->mapToGlobal(at(3)));
  QApplication::sendEvent(view, &help);
  EXPECT_EQ(QToolTip::text(), "A tip");
  QToolTip::hideText();
}

// A word far longer than a line gets places where a line may end, so that
// laying it out takes time in proportion to it; the text read back is the
// file's, its own zero-width spaces kept.
TEST(RichEdit, AVeryLongWordReadsBackAsTheFileGaveIt) {
  const std::string word(5000, 'w');
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 " + word + "\\u8203?" + word + "\\par{\\ul " + word + "}}");
  RunningPlayer p(RichApp("doc.rtf"), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  const QString expected = QString::fromStdString(word) + QChar(0x200B) +
                           QString::fromStdString(word) + '\n' + QString::fromStdString(word);
  EXPECT_EQ(r->PlainText(), expected);
  // Text() differs from PlainText() in two ways: it gives ? for the zero-width space and separates
  // paragraphs by CR LF.
  EXPECT_EQ(r->Text(), word + "?" + word + "\r\n" + word);
  // The file has one zero-width space, so more than ten in the document means that break places
  // were added, and that PlainText() above left out those alone.
  EXPECT_GT(r->document()->toPlainText().count(QChar(0x200B)), 10);
}

// Files whose shape once made the layout take time that grew faster than
// the file: each is shown whole, its tables no deeper than the reader keeps.
TEST(RichEdit, HostileShapesAreLaidOutWithinTheBounds) {
  for (const korset::testing::HostileRtf& file : korset::testing::HostileRtfFiles()) {
    SCOPED_TRACE(file.name);
    QTextDocument doc;
    // The reader and the view are used directly on a bare document, with no player or control
    // around them. Each shape is made with a size of 256 << 10, which is 262144.
    ShowRichDocument(richtext::ReadRichText(file.make(256u << 10), Codec()), doc);
    // A fixed width makes lines wrap, and asking for the size next forces the layout to be
    // completed. A height above 300 shows that the content was not simply dropped.
    doc.setTextWidth(300);
    EXPECT_GT(doc.size().height(), 300);
    int deepest = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      // Climbs from the innermost frame around the block to the root and counts only the frames
      // that are tables: a paragraph in a table inside another table gives 2, and one outside any
      // table gives 0.
      int depth = 0;
      for (QTextFrame* f = QTextCursor(b).currentFrame(); f && f != doc.rootFrame();
           f = f->parentFrame())
        depth += qobject_cast<QTextTable*>(f) ? 1 : 0;
      deepest = std::max(deepest, depth);
    }
    EXPECT_LE(deepest, richtext::kMaxTableDepth);
  }
}

}  // namespace
}  // namespace korset::ui
