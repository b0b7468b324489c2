// SPDX-License-Identifier: MIT
// Tables, hyperlinks, pictures, list markers and page breaks.

#include <gtest/gtest.h>

#include <string>

#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader.h"
#include "rtf_test_text.h"

namespace korset::richtext {
namespace {

// Checks the block structure that ReadRtf builds: tables and their nesting, link targets on runs,
// pictures as runs of their own, list markers and page breaks. Read wraps a body in a minimal
// document, and the tests then walk the blocks, cells, paragraphs and runs of the result. Tables
// are compared through CellText and numbering through Markers, which flatten a cell or a document
// into one string. Size assertions come before much of the indexing, so a wrong shape ends the
// test instead of reading past the end.
RichDocument Read(const std::string& body) {
  return ReadRtf("{\\rtf1\\ansi " + body + "}");
}

// Joins the cell's blocks with '/', so two paragraphs b and c read "b/c", and a nested table shows
// as "[table]". The separator depends on text already being there, so empty paragraphs at the
// start of a cell leave no trace.
std::string CellText(const TableCell& cell) {
  std::string text;
  for (const Block& b : cell.blocks) {
    if (!text.empty()) text += '/';
    if (const auto* p = std::get_if<Paragraph>(&b))
      text += ParagraphText(*p);
    else
      text += "[table]";
  }
  return text;
}

// Two rows in a row form one table although each brings its own \trowd. The \pard before "after"
// drops \intbl and so ends the table. A \par inside a cell only starts another paragraph there,
// and a row without \trleft has its left edge at 0.
TEST(RtfTable, RowsOfCellsWithTheirEdges) {
  RichDocument doc = Read(
      "before\\par"
      "\\trowd\\cellx1000\\cellx2500\\pard\\intbl a\\cell b\\par c\\cell\\row"
      "\\trowd\\trleft-108\\cellx1000\\cellx2500\\pard\\intbl d\\cell\\cell\\row"
      "\\pard after\\par");
  ASSERT_EQ(doc.blocks.size(), 3u);
  EXPECT_EQ(DocumentText(doc), "before|[table]|after");
  const Table& table = std::get<Table>(doc.blocks[1]);
  ASSERT_EQ(table.rows.size(), 2u);
  ASSERT_EQ(table.rows[0].cells.size(), 2u);
  EXPECT_EQ(CellText(table.rows[0].cells[0]), "a");
  EXPECT_EQ(CellText(table.rows[0].cells[1]), "b/c");
  EXPECT_EQ(table.rows[0].cells[1].right_edge, 2500);
  EXPECT_EQ(table.rows[0].left_edge, 0);
  EXPECT_EQ(table.rows[1].left_edge, -108);
  ASSERT_EQ(table.rows[1].cells.size(), 2u);
  EXPECT_EQ(CellText(table.rows[1].cells[1]), "");  // an empty cell keeps its place
}

// The colour table opens with an empty entry, so \clcbpat1 means the red 200 and \clcbpat2 the
// blue 90. The shading is used up by the \cellx that follows it: 900 takes the first colour, 1800
// gets none, and 2700 takes the second.
TEST(RtfTable, ShadingBelongsToTheCellThatTheNextEdgeDefines) {
  RichDocument doc = Read(
      "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue90;}"
      "\\trowd\\clcbpat1\\cellx900\\cellx1800\\clcbpat2\\cellx2700"
      "\\intbl a\\cell b\\cell c\\cell\\row"
      "\\trowd\\cellx900\\intbl d\\cell\\row");
  const Table& table = std::get<Table>(doc.blocks.at(0));
  ASSERT_EQ(table.rows.size(), 2u);
  ASSERT_EQ(table.rows[0].cells.size(), 3u);
  EXPECT_EQ(table.rows[0].cells[0].background, (Rgb{200, 0, 0}));
  EXPECT_FALSE(table.rows[0].cells[1].background.has_value());
  EXPECT_EQ(table.rows[0].cells[2].background, (Rgb{0, 0, 90}));
  // A new row definition starts unshaded.
  EXPECT_FALSE(table.rows[1].cells.at(0).background.has_value());
}

TEST(RtfTable, TablesSeparatedByAParagraphStaySeparate) {
  RichDocument doc = Read(
      "\\trowd\\cellx900\\intbl x\\cell\\row\\pard between\\par"
      "\\trowd\\cellx900\\intbl y\\cell\\row");
  EXPECT_EQ(DocumentText(doc), "[table]|between|[table]");
}

// A nested table as word processors write it: its cells end with \\nestcell,
// its row definition comes in \\nesttableprops just before \\nestrow, and a
// {\\nonesttables} paragraph is there for readers without nesting.
TEST(RtfTable, ANestedTableStaysInItsCell) {
  // \itap gives the nesting depth of a paragraph. The inner cells arrive before their edges, so
  // the reader has to hold them until \nestrow, and likewise the outer row is defined again just
  // before \row.
  RichDocument doc = Read(
      "\\trowd\\cellx2000\\cellx6000"
      "\\pard\\intbl\\itap1 outer a\\cell"
      "\\pard\\intbl\\itap1 before\\par"
      "\\pard\\intbl\\itap2 in 1\\nestcell\\pard\\intbl\\itap2 in 2\\nestcell"
      "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx3000\\nestrow}{\\nonesttables\\par}"
      "\\pard\\intbl\\itap2 in 3\\nestcell\\pard\\intbl\\itap2 in 4\\nestcell"
      "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx3000\\nestrow}{\\nonesttables\\par}"
      "\\pard\\intbl\\itap1 after\\cell"
      "\\trowd\\cellx2000\\cellx6000\\row"
      "\\pard body\\par");
  EXPECT_EQ(DocumentText(doc), "[table]|body");
  const Table& outer = std::get<Table>(doc.blocks.at(0));
  ASSERT_EQ(outer.rows.size(), 1u);
  ASSERT_EQ(outer.rows[0].cells.size(), 2u);
  EXPECT_EQ(CellText(outer.rows[0].cells[0]), "outer a");
  // The right edge of 6000 shows that the inner definition, which ends at 3000, did not replace
  // the outer one. An extra '/' in the text would mean that a \nonesttables paragraph had slipped
  // into the cell.
  const TableCell& holder = outer.rows[0].cells[1];
  EXPECT_EQ(holder.right_edge, 6000);
  EXPECT_EQ(CellText(holder), "before/[table]/after");
  const Table& inner = std::get<Table>(holder.blocks.at(1));
  ASSERT_EQ(inner.rows.size(), 2u);
  ASSERT_EQ(inner.rows[1].cells.size(), 2u);
  EXPECT_EQ(CellText(inner.rows[0].cells[1]), "in 2");
  EXPECT_EQ(CellText(inner.rows[1].cells[0]), "in 3");
  EXPECT_EQ(inner.rows[1].cells[1].right_edge, 3000);
}

// There is no \trowd and no \row here: \itap99 alone opens the tables, and the \pard before "tail"
// has to close them all.
TEST(RtfTable, NestingBeyondTheLimitKeepsTheTextInOrder) {
  std::string body = "\\pard\\intbl\\itap99 deep\\nestcell\\nestrow\\pard tail\\par";
  RichDocument doc = Read(body);
  EXPECT_EQ(DocumentText(doc), "[table]|tail");
  const Table* table = &std::get<Table>(doc.blocks.at(0));
  int depth = 1;
  // Goes down one table per step while the first cell holds exactly one block and that block is a
  // table. The count starts at 1 for the outermost table, so it ends at the limit only if no level
  // holds stray blocks beside its table.
  while (table->rows.at(0).cells.at(0).blocks.size() == 1 &&
         std::holds_alternative<Table>(table->rows[0].cells[0].blocks[0])) {
    table = &std::get<Table>(table->rows[0].cells[0].blocks[0]);
    ++depth;
  }
  EXPECT_EQ(depth, kMaxTableDepth);
  EXPECT_EQ(CellText(table->rows[0].cells[0]), "deep");
}

// The first row defines two edges and ends three cells, and the empty third one is dropped. The
// second row defines one edge, yet its second cell stays because dropping it would lose the text
// "d".
TEST(RtfTable, AnEmptyCellBeyondTheRowDefinitionIsNoCell) {
  RichDocument doc = Read(
      "\\trowd\\cellx900\\cellx1800\\intbl a\\cell b\\cell\\cell\\row"
      "\\trowd\\cellx900\\intbl c\\cell d\\cell\\row");
  const Table& table = std::get<Table>(doc.blocks.at(0));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].cells.size(), 2u);
  ASSERT_EQ(table.rows[1].cells.size(), 2u);  // one with text is kept
  EXPECT_EQ(CellText(table.rows[1].cells[1]), "d");
}

// The input stops after "y" with neither \cell nor \row, so the end of the document has to close
// both the cell and the row.
TEST(RtfTable, ARowCutShortIsKept) {
  RichDocument doc = Read("\\trowd\\cellx900\\intbl x\\cell y");
  ASSERT_EQ(doc.blocks.size(), 1u);
  const Table& table = std::get<Table>(doc.blocks[0]);
  ASSERT_EQ(table.rows.size(), 1u);
  ASSERT_EQ(table.rows[0].cells.size(), 2u);
  EXPECT_EQ(CellText(table.rows[0].cells[1]), "y");
}

// The field is a whole \field group whose result text is "shown". An empty target means that the
// run is no link.
struct LinkCase {
  const char* field;
  const char* target;  ///< of the run "shown"
};

class HyperlinkTest : public testing::TestWithParam<LinkCase> {};

// The run after the field must have an empty target again, which shows that the link ends with its
// group.
TEST_P(HyperlinkTest, ResultRunsCarryTheTarget) {
  RichDocument doc = Read(std::string("a ") + GetParam().field + " b");
  const richtext::Run* shown = RunWith(doc, "shown");
  ASSERT_NE(shown, nullptr) << DocumentText(doc);
  EXPECT_EQ(shown->format.link_target, GetParam().target);
  EXPECT_EQ(DocumentText(doc), "a shown b");
  EXPECT_EQ(RunWith(doc, " b")->format.link_target, "");
}

// A doubled backslash in the RTF is one literal backslash in the field's instruction, so \\o is
// the switch \o. Its tip is left out of the target, while \l names a place in the document and
// yields "#part2". The keyword matches in either case, the target may stand without quotes, and
// \plain resets the formatting but not the link. A PAGE field gives no link.
INSTANTIATE_TEST_SUITE_P(
    Fields, HyperlinkTest,
    testing::Values(
        LinkCase{"{\\field{\\*\\fldinst HYPERLINK \"http://example.org/a\"}{\\fldrslt shown}}",
                 "http://example.org/a"},
        LinkCase{"{\\field{\\*\\fldinst{ HYPERLINK \"http://x.org/\" \\\\o \"tip\"}}"
                 "{\\fldrslt{\\ul\\cf1 shown}}}",
                 "http://x.org/"},
        LinkCase{"{\\field{\\*\\fldinst {HYPERLINK  \\\\l \"part2\"}}{\\fldrslt shown}}", "#part2"},
        LinkCase{"{\\field{\\*\\fldinst hyperlink mailto:a@b.c}{\\fldrslt shown}}", "mailto:a@b.c"},
        LinkCase{"{\\field{\\*\\fldinst HYPERLINK \"a.html\"}{\\fldrslt{\\plain\\b shown}}}",
                 "a.html"},
        LinkCase{"{\\field{\\*\\fldinst PAGE \\\\* MERGEFORMAT}{\\fldrslt shown}}", ""}));

// The string is joined on as a C string, so raw \bin data in it cannot contain a zero byte.
// Metafile cases expect no bytes, as only their kind is recorded.
struct PictureCase {
  const char* pict;
  PictureKind kind;
  std::vector<std::uint8_t> bytes;
};

class PictureTest : public testing::TestWithParam<PictureCase> {};

// The picture has to be a run of its own between "x" and "y". Comparing the joined text also shows
// that no hex digits of the data leaked into the paragraph.
TEST_P(PictureTest, ReadsKindAndData) {
  RichDocument doc = Read(std::string("x") + GetParam().pict + "y\\par");
  ASSERT_EQ(Paragraphs(doc).size(), 1u);
  const auto& runs = Paragraphs(doc)[0]->runs;
  ASSERT_EQ(runs.size(), 3u) << DocumentText(doc);
  ASSERT_TRUE(runs[1].picture);
  EXPECT_EQ(runs[1].picture->kind, GetParam().kind);
  EXPECT_EQ(runs[1].picture->bytes, GetParam().bytes);
  EXPECT_EQ(runs[0].text + runs[2].text, "xy");
}

// Hex digits are read in either case and across line breaks. After \bin3 exactly three raw bytes
// are data, so the '}' among them does not close the group. The digits inside \blipuid belong to
// that group and are not picture data.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureTest,
    testing::Values(
        PictureCase{"{\\pict\\pngblip\\picw10\\pich20 89504e\r\n470d0a}",
                    PictureKind::kPng,
                    {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a}},
        PictureCase{"{\\pict\\jpegblip ffd8FFe0}", PictureKind::kJpeg, {0xff, 0xd8, 0xff, 0xe0}},
        PictureCase{"{\\pict\\dibitmap0 2800}", PictureKind::kDib, {0x28, 0x00}},
        PictureCase{"{\\pict\\pngblip\\bin3 \x01}\x02}", PictureKind::kPng, {0x01, '}', 0x02}},
        PictureCase{"{\\pict\\wmetafile8 0100090000}", PictureKind::kMetafile, {}},
        PictureCase{"{\\pict\\emfblip 01000000}", PictureKind::kMetafile, {}},
        // The last kind named wins, and a metafile never keeps data.
        PictureCase{"{\\pict\\pngblip 0102\\wmetafile8 03}", PictureKind::kMetafile, {}},
        // The shape's own picture, not the fallback beside it.
        PictureCase{"{\\*\\shppict{\\pict\\pngblip 0102}}{\\nonshppict{\\pict\\wmetafile8 01}}",
                    PictureKind::kPng,
                    {0x01, 0x02}},
        // The fallback alone is shown, and a shape's picture replaces it
        // whichever comes first.
        PictureCase{"{\\nonshppict{\\pict\\pngblip 0304}}", PictureKind::kPng, {0x03, 0x04}},
        PictureCase{"{\\nonshppict{\\pict\\wmetafile8 01}}{\\*\\shppict{\\pict\\pngblip 0506}}",
                    PictureKind::kPng,
                    {0x05, 0x06}},
        PictureCase{
            "{\\pict{\\*\\blipuid 0011}\\jpegblip 0a0b}", PictureKind::kJpeg, {0x0a, 0x0b}}));

// Picture 02 directly follows the shape's picture 01 and is dropped as its fallback. Picture 03
// comes after the text "z", so it no longer belongs to that shape and stays.
TEST(RtfPicture, AFallbackAfterTextIsShownBesideTheShape) {
  // Two pictures of their own: a fallback stands in only right beside its shape.
  RichDocument doc = Read(
      "{\\*\\shppict{\\pict\\pngblip 01}}{\\nonshppict{\\pict\\pngblip 02}}z"
      "{\\nonshppict{\\pict\\pngblip 03}}\\par");
  const auto& runs = Paragraphs(doc).at(0)->runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].picture->bytes, std::vector<std::uint8_t>{0x01});
  EXPECT_EQ(runs[1].text, "z");
  EXPECT_EQ(runs[2].picture->bytes, std::vector<std::uint8_t>{0x03});
}

// The pixel size and the goal in twips are stored side by side as written, with neither computed
// from the other.
TEST(RtfPicture, SizesAreKept) {
  RichDocument doc = Read("{\\pict\\pngblip\\picw64\\pich32\\picwgoal960\\pichgoal480 00}\\par");
  const Picture& pict = *Paragraphs(doc)[0]->runs[0].picture;
  EXPECT_EQ(pict.width, 64);
  EXPECT_EQ(pict.height, 32);
  EXPECT_EQ(pict.goal_width, 960);
  EXPECT_EQ(pict.goal_height, 480);
}

// A single run is left because the skipped picture does not split the text around it.
TEST(RtfPicture, UnknownKindsAreLeftOut) {
  RichDocument doc = Read("a{\\pict\\macpict 0011}b\\par");
  EXPECT_EQ(Paragraphs(doc)[0]->runs.size(), 1u);
  EXPECT_EQ(DocumentText(doc), "ab");
}

// The marker text written in \listtext or \pntext goes to list_marker without its closing tab and
// stays out of the paragraph's own text. The last paragraph has no marker group, so its marker is
// empty and nothing carries over from the one before.
TEST(RtfList, MarkersFromListTextAndOldNumbering) {
  RichDocument doc = Read(
      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 "
      "?;}}}}"
      "\\pard{\\listtext\\'b7\\tab}\\ls1\\ilvl0 first\\par"
      "\\pard{\\listtext 2.\\tab}\\ls1\\ilvl1 second\\par"
      "\\pard{\\pntext\\f0 3)\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta )}}old\\par"
      "\\pard plain\\par");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 4u);
  EXPECT_EQ(paras[0]->list_marker, "\u00b7");
  EXPECT_EQ(ParagraphText(*paras[0]), "first");
  EXPECT_EQ(paras[1]->list_marker, "2.");
  EXPECT_EQ(paras[1]->format.list_level, 1);
  EXPECT_EQ(paras[2]->list_marker, "3)");
  EXPECT_EQ(ParagraphText(*paras[2]), "old");
  EXPECT_EQ(paras[3]->list_marker, "");
}

// A \par inside the marker group turns its content into ordinary text, so the tab stays and the
// marker is empty. The brace that Read appends closes the second marker group here, which leaves
// the document's own group open at the end of the input.
TEST(RtfList, AParagraphWrittenInsideTheMarkerGroupIsText) {
  // The marker's group holding the item and its end, the last one unclosed.
  RichDocument doc = Read(
      "{\\listtext\\pard\\li720{\\b \\tab one}{\\par}}"
      "{\\listtext\\pard\\li720{\\tab two}{\\par}"
      "\\pard three\\par");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 3u);
  EXPECT_EQ(DocumentText(doc), "\tone|\ttwo|three");
  EXPECT_EQ(paras[0]->list_marker, "");
  EXPECT_TRUE(paras[0]->runs.at(0).format.bold);
  EXPECT_EQ(paras[1]->format.left_indent, 720);
  EXPECT_FALSE(paras[1]->runs.at(0).format.bold);
}

// Each paragraph's marker, '|' between them.
std::string Markers(const RichDocument& doc) {
  std::string markers;
  for (const Paragraph* p : Paragraphs(doc)) {
    // Compares with the first paragraph instead of testing for empty text, so that empty markers
    // keep their place: two unmarked paragraphs give "|".
    if (p != Paragraphs(doc).front()) markers += '|';
    markers += p->list_marker;
  }
  return markers;
}

struct NumberingCase {
  const char* name;
  std::string rtf;
  const char* markers;
};

// Numbers that exist only as list definitions, with no marker text written.
TEST(RtfList, NumbersFromTheDefinitionsAlone) {
  // Two lists: numbered in three levels (the second level shows the first's
  // number too), and bulleted in the Symbol font, which names its font
  // after its text.
  const std::string table =
      "{\\fonttbl{\\f0 Times New Roman;}{\\f3\\fcharset2 Symbol;}}"
      "{\\*\\listtable{\\list\\listtemplateid7"
      "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
      "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'04\\'00.\\'01);}{\\levelnumbers"
      "\\'01\\'03;}}"
      "{\\listlevel\\levelnfc2\\levelstartat3{\\leveltext\\'03(\\'02);}}"
      "{\\listname ;}\\listid5}"
      "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}\\f3}\\listid9}"
      // Groups of their own inside a list and a level end neither.
      "{\\list\\listid11{\\v}{\\listlevel{\\leveltext\\'02\\'00:;}{\\f0}\\levelnfc1}}}"
      "{\\*\\listoverridetable{\\listoverride\\listid5\\listoverridecount0\\ls1}"
      "{\\listoverride\\listid5\\ls2}{\\listoverride\\listid9\\ls3}"
      "{\\listoverride\\listid11{\\v}\\ls4}}";
  // In the case of shared overrides, \ls1 and \ls2 both point to list 5 and count together: after
  // "1." and "2." the second level shows "2.a)". Going back to the first level gives "3." and
  // restarts the second at "3.a)". The bullet list and the plain paragraph in between do not reset
  // the count, so the last item is "4.". In old numbering a plain paragraph does end the run.
  // Letters go on after z with aa, so a start of 26 gives "z." and "aa.".
  const std::vector<NumberingCase> cases = {
      {"the issue's old numbering, its properties kept after the first paragraph",
       "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}\\fi-360\\li720 One\\par Two\\par",
       "1.|2."},
      {"old numbering: a start, text before and after, styles",
       "\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart4{\\pntxtb (}{\\pntxta )}}a\\par b\\par"
       "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart26{\\pntxta .}}c\\par d\\par",
       "(IV)|(V)|z.|aa."},
      {"old numbering: an unnumbered paragraph ends the run, a continued one does not",
       "\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}a\\par"
       "\\pard{\\*\\pn\\pnlvlcont}b\\par\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}c\\par"
       "\\pard d\\par\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}e\\par",
       "1.||2.||1."},
      {"old numbering: counts stop at the largest number",
       "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart2147483646}a\\par b\\par c\\par",
       "2147483646|2147483647|2147483647"},
      {"old numbering: outline levels, a bullet in its own font",
       "\\pard{\\*\\pn\\pnlvl1\\pnucltr{\\pntxta .}}a\\par"
       "\\pard{\\*\\pn\\pnlvl2\\pndec{\\pntxta )}}b\\par c\\par"
       "\\pard{\\*\\pn\\pnlvl1\\pnucltr{\\pntxta .}}d\\par"
       "\\pard{\\*\\pn\\pnlvl2\\pndec{\\pntxta )}}e\\par"
       "\\pard{\\*\\pn\\pnlvlblt\\pnf3{\\pntxtb \\'b7}}f\\par",
       "A.|1)|2)|B.|1)|\u2022"},
      {"a list's levels, their overrides sharing the numbers, a bullet list",
       "\\pard\\ls1\\ilvl0 a\\par b\\par\\pard\\ls2\\ilvl1 c\\par d\\par"
       "\\pard\\ls1\\ilvl2 e\\par\\pard\\ls1 f\\par\\pard\\ls1\\ilvl1 g\\par"
       "\\pard\\ls3 h\\par\\pard i\\par\\pard\\ls1 j\\par",
       "1.|2.|2.a)|2.b)|(iii)|3.|3.a)|\u2022||4."},
      {"a marker the file writes wins, blanks are none, and the numbers go on",
       "\\pard{\\listtext 7.\\tab}\\ls1 a\\par\\pard{\\listtext \\tab}\\ls1 b\\par"
       "\\pard\\ls1{\\pntext\\tab}{\\*\\pn\\pnlvlbody\\pnucrm}c\\par",
       "7.|2.|3."},
      {"a list whose entries hold groups", "\\pard\\ls4 a\\par b\\par", "I:|II:"},
      {"a list that is not defined, a level it lacks",
       "\\pard\\ls8 a\\par\\pard\\ls3\\ilvl4 b\\par", "|"},
  };
  // Each case is read as a document of its own, so no count carries over to the next. The shared
  // table goes in front of the old-numbering cases too, because \pnf3 needs its Symbol font to
  // turn \'b7 into a bullet.
  for (const NumberingCase& k : cases) {
    SCOPED_TRACE(k.name);
    // In the case of written markers, "7." is shown but still counts as the list's first item, so
    // the next one is "2.". The third paragraph has both \ls1 and an old \pn in Roman numerals,
    // and the list wins with "3.".
    EXPECT_EQ(Markers(Read(table + k.rtf)), k.markers);
  }
}

// A \page at the start of a paragraph marks that paragraph and adds no empty one. Between "three"
// and "four" it splits the text into two paragraphs and marks the second. \pagebb has the same
// effect as a paragraph property.
TEST(RtfPageBreak, MarksTheNextParagraph) {
  RichDocument doc = Read("one\\par\\page two\\par three\\page four\\par\\pard\\pagebb five\\par");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 5u);
  EXPECT_EQ(DocumentText(doc), "one|two|three|four|five");
  std::vector<bool> breaks;
  for (const Paragraph* p : paras) breaks.push_back(p->page_break_before);
  EXPECT_EQ(breaks, (std::vector<bool>{false, true, false, true, true}));
}

// "two" is the rest of the paragraph that "one" began, so it is marked as continued. "three" also
// starts on a new page, but the \par before it had ended the paragraph, so it is not.
TEST(RtfPageBreak, InsideAParagraphItContinuesOnTheNextPage) {
  RichDocument doc = Read("\\pard\\fi360 one\\page two\\par\\page three\\par");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 3u);
  EXPECT_EQ(DocumentText(doc), "one|two|three");
  EXPECT_FALSE(paras[0]->continued);
  EXPECT_TRUE(paras[1]->page_break_before);
  EXPECT_TRUE(paras[1]->continued);
  EXPECT_EQ(paras[1]->format.first_line_indent, 360);  // the view leaves it out
  EXPECT_TRUE(paras[2]->page_break_before);
  EXPECT_FALSE(paras[2]->continued);
}

}  // namespace
}  // namespace korset::richtext
