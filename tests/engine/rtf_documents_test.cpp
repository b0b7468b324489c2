// SPDX-License-Identifier: MIT
// Whole documents. producer_*.rtf were written by real producers (see the
// README beside them for how); imitation_*.rtf are written by hand in the
// manner of an office suite, a simple editor with the old numbering and an
// old converter for the Mac code page.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "richtext/rtf_reader.h"
#include "rtf_test_text.h"

namespace korset::richtext {
namespace {

RichDocument ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KORSET_RTF_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_TRUE(LooksLikeRtf(bytes.str())) << name;
  return ReadRichText(bytes.str(), Codec());
}

TEST(RtfDocuments, ImitatedOfficeSuite) {
  RichDocument doc = ReadFixture("imitation_office_suite.rtf");
  EXPECT_EQ(DocumentText(doc),
            "Quarterly note|Sales rose by 5\u20137\u00a0% in the quarter. See the report for "
            "details.|North: up|[table]|");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 4u);
  EXPECT_TRUE(paras[0]->runs[0].format.bold);
  EXPECT_EQ(paras[0]->runs[0].format.font_face, "Arial");
  EXPECT_EQ(paras[0]->runs[0].format.size_half_points, 32);
  EXPECT_EQ(paras[0]->format.space_before, 240);

  const richtext::Run* link = RunWith(doc, "the report");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->format.link_target, "https://example.org/report");
  EXPECT_EQ(link->format.underline, Underline::kSingle);
  EXPECT_EQ(link->format.foreground, (Rgb{0, 0, 255}));
  EXPECT_EQ(RunWith(doc, " for details.")->format.link_target, "");

  EXPECT_EQ(paras[2]->list_marker, "\u00b7");
  EXPECT_EQ(paras[2]->format.left_indent, 720);
  EXPECT_EQ(paras[2]->format.first_line_indent, -360);
  EXPECT_TRUE(RunWith(doc, "up")->format.bold);

  const Table& table = std::get<Table>(doc.blocks[3]);
  ASSERT_EQ(table.rows.size(), 2u);
  ASSERT_EQ(table.rows[1].cells.size(), 2u);
  EXPECT_EQ(ParagraphText(CellParagraph(table.rows[0].cells[1], 0)), "Total");
  EXPECT_EQ(table.rows[0].cells[1].right_edge, 9242);
  EXPECT_EQ(ParagraphText(CellParagraph(table.rows[1].cells[0], 0)), "\u041f\u043e\u043b\u0435");
  EXPECT_EQ(ParagraphText(CellParagraph(table.rows[1].cells[1], 0)), "\u20ac 12");

  ASSERT_EQ(paras[3]->runs.size(), 1u);
  const auto& pict = paras[3]->runs[0].picture;
  ASSERT_TRUE(pict);
  EXPECT_EQ(pict->kind, PictureKind::kPng);
  EXPECT_EQ(pict->bytes.size(), 8u);
  EXPECT_EQ(pict->goal_width, 30);
}

TEST(RtfDocuments, ProducerMarkupConverter) {
  RichDocument doc = ReadFixture("producer_markup_converter.rtf");
  const std::string text = DocumentText(doc);
  EXPECT_NE(text.find("Terms of the coffee club|"), std::string::npos) << text;
  EXPECT_NE(text.find("Members get every fifth cup free and a smile.|"), std::string::npos);
  EXPECT_NE(text.find("\u041f\u0440\u0438\u0432\u0435\u0442!"), std::string::npos) << text;
  EXPECT_TRUE(RunWith(doc, "every fifth cup free")->format.bold);
  EXPECT_TRUE(RunWith(doc, "a smile")->format.italic);
  const richtext::Run* link = RunWith(doc, "our site");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->format.link_target, "http://example.org");
  const Table* table = nullptr;
  for (const auto& block : doc.blocks)
    if (const Table* t = std::get_if<Table>(&block)) table = t;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows.size(), 3u);
  EXPECT_EQ(ParagraphText(CellParagraph(table->rows[2].cells.at(0), 0)), "Large");
  EXPECT_EQ(ParagraphText(CellParagraph(table->rows[2].cells.at(1), 0)), "3.40");
}

TEST(RtfDocuments, ImitatedSimpleEditor) {
  RichDocument doc = ReadFixture("imitation_simple_editor.rtf");
  EXPECT_EQ(DocumentText(doc),
            "\u041f\u0440\u0438\u0432\u0435\u0442|red italic and green and code|one|two");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 4u);
  EXPECT_EQ(paras[0]->format.alignment, Alignment::kCenter);
  EXPECT_EQ(paras[0]->runs[0].format.font_face, "Calibri");
  EXPECT_EQ(RunWith(doc, "red")->format.foreground, (Rgb{255, 0, 0}));
  EXPECT_TRUE(RunWith(doc, "red")->format.italic);
  EXPECT_EQ(RunWith(doc, "green")->format.underline, Underline::kSingle);
  EXPECT_EQ(RunWith(doc, "code")->format.font_face, "Courier New");
  EXPECT_EQ(paras[2]->list_marker, "1.");
  EXPECT_EQ(paras[3]->list_marker, "2.");
  EXPECT_EQ(paras[3]->format.left_indent, 720);
}

TEST(RtfDocuments, ImitatedOldConverter) {
  RichDocument doc = ReadFixture("imitation_old_converter.rtf");
  EXPECT_EQ(DocumentText(doc),
            "Caf\u00e9 cr\u00e8me|Centred\tnote|last line without its paragraph mark");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 3u);
  EXPECT_EQ(paras[0]->runs[0].format.font_face, "New York");
  EXPECT_EQ(paras[1]->format.alignment, Alignment::kCenter);
  EXPECT_EQ(RunWith(doc, "note")->format.position, VerticalPosition::kSuperscript);
  EXPECT_EQ(RunWith(doc, "Centred")->format.size_half_points, 20);
}

TEST(RtfDocuments, WordProcessorUnderAPolishLocale) {
  // The document says Windows-1250, its fonts say 1252, and the bytes are 1252.
  RichDocument doc = ReadFixture("producer_word_processor_polish.rtf");
  auto paras = Paragraphs(doc);
  ASSERT_FALSE(paras.empty());
  EXPECT_EQ(ParagraphText(*paras[0]), "Na\u00efve caf\u00e9 in \u0141\u00f3d\u017a.");
}

TEST(RtfDocuments, OfficeSuiteSymbolFonts) {
  // Symbol and Wingdings text as plain letters and as \uN at U+F000 plus the code.
  RichDocument doc = ReadFixture("producer_office_suite_symbols.rtf");
  auto paras = Paragraphs(doc);
  ASSERT_FALSE(paras.empty());
  EXPECT_EQ(ParagraphText(*paras[0]),
            "Greek \u03b1\u03b2\u03b3 \u2265 and signs \u263a\u2714\u25aa end.");
}

TEST(RtfDocuments, WordProcessorListsNumberedFromTheirDefinitions) {
  // Marker groups of blanks: the numbers come from the list table, the
  // inner list's from the same list as the outer one.
  RichDocument doc = ReadFixture("producer_word_processor_lists.rtf");
  std::vector<std::string> items;
  for (const Paragraph* p : Paragraphs(doc))
    if (!p->runs.empty()) items.push_back(p->list_marker + " " + ParagraphText(*p));
  EXPECT_EQ(items, (std::vector<std::string>{" Steps:", "1. Grind", "2. Pour", "2.1. Slowly",
                                             "2.2. Evenly", "3. Wait", "\u2022 Sip", " Done."}));
}

// The same handbook (sources/) as three producers wrote it.
struct ProducerCase {
  const char* file;
  std::vector<std::string> markers;  ///< of the four list items, as written
  std::vector<int> edges;            ///< of the first row's cells
  bool nested;                       ///< the source's nested table is kept
  bool all_scripts;                  ///< Greek and Japanese besides Cyrillic
  bool page_break;                   ///< the source's page break is written as one
};

class ProducerTest : public testing::TestWithParam<ProducerCase> {};

const Table* FirstTable(const RichDocument& doc) {
  for (const Block& b : doc.blocks)
    if (const auto* t = std::get_if<Table>(&b)) return t;
  return nullptr;
}

// A cell's first paragraph without the blanks some producers put around it.
std::string CellWords(const TableCell& cell) {
  std::string text = ParagraphText(CellParagraph(cell, 0));
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}

const Paragraph* ParagraphWith(const RichDocument& doc, const std::string& text) {
  for (const Paragraph* p : Paragraphs(doc))
    if (ParagraphText(*p).find(text) != std::string::npos) return p;
  return nullptr;
}

TEST_P(ProducerTest, ReadsTheHandbook) {
  const ProducerCase& k = GetParam();
  RichDocument doc = ReadFixture(k.file);
  const std::string text = DocumentText(doc);

  const richtext::Run* heading = RunWith(doc, "Coffee club handbook");
  ASSERT_NE(heading, nullptr) << text;
  EXPECT_TRUE(heading->format.bold);
  EXPECT_GT(heading->format.size_half_points, 24);
  EXPECT_EQ(RunWith(doc, "every fifth cup free")->format.bold, true);
  EXPECT_EQ(RunWith(doc, "a smile")->format.italic, true);
  EXPECT_EQ(RunWith(doc, "a stamp card")->format.underline, Underline::kSingle);
  EXPECT_EQ(RunWith(doc, "red words")->format.foreground, (Rgb{255, 0, 0}));
  EXPECT_EQ(RunWith(doc, "Members get ")->format.foreground.value_or(Rgb{}), (Rgb{0, 0, 0}));

  // The lists: markers as the producer wrote them, the item's text after.
  const char* items[] = {"Espresso", "Latte", "Grind the beans", "Pour the water"};
  for (int i = 0; i < 4; ++i) {
    const Paragraph* item = ParagraphWith(doc, items[i]);
    ASSERT_NE(item, nullptr) << items[i];
    EXPECT_EQ(item->list_marker, k.markers[i]) << items[i];
    EXPECT_GT(item->format.left_indent, 0) << items[i];
  }

  const Table* table = FirstTable(doc);
  ASSERT_NE(table, nullptr) << text;
  ASSERT_GE(table->rows.size(), 2u);
  ASSERT_EQ(table->rows[0].cells.size(), 2u);
  EXPECT_EQ(CellWords(table->rows[0].cells[0]), "Cup");
  EXPECT_EQ(CellWords(table->rows[0].cells[1]), "Price in euro");
  EXPECT_EQ(CellWords(table->rows[1].cells[1]), "1.80");
  EXPECT_EQ(table->rows[0].cells[0].right_edge, k.edges[0]);
  EXPECT_EQ(table->rows[0].cells[1].right_edge, k.edges[1]);
  if (k.nested) {
    ASSERT_EQ(table->rows.size(), 3u);
    const TableCell& holder = table->rows[2].cells.at(0);
    EXPECT_EQ(ParagraphText(CellParagraph(holder, 0)), "Sizes");
    ASSERT_GE(holder.blocks.size(), 2u);
    const Table& inner = std::get<Table>(holder.blocks[1]);
    ASSERT_EQ(inner.rows.size(), 1u);
    ASSERT_EQ(inner.rows[0].cells.size(), 2u);
    EXPECT_EQ(ParagraphText(CellParagraph(inner.rows[0].cells[1], 0)), "M");
    EXPECT_EQ(table->rows[2].cells.size(), 2u);
  }

  // The picture: the source's own PNG, its bytes whole.
  const Paragraph* logo = ParagraphWith(doc, "Our logo: ");
  ASSERT_NE(logo, nullptr);
  ASSERT_EQ(logo->runs.size(), 2u);
  ASSERT_TRUE(logo->runs[1].picture);
  const Picture& picture = *logo->runs[1].picture;
  EXPECT_EQ(picture.kind, PictureKind::kPng);
  std::ifstream png(std::string(KORSET_RTF_FIXTURES) + "/sources/logo.png", std::ios::binary);
  const std::vector<std::uint8_t> source((std::istreambuf_iterator<char>(png)),
                                         std::istreambuf_iterator<char>());
  EXPECT_EQ(picture.bytes, source);
  EXPECT_GT(picture.goal_width, 0);

  const richtext::Run* link = RunWith(doc, "our site");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->format.link_target, "https://example.org/club");
  EXPECT_EQ(RunWith(doc, " for more.")->format.link_target, "");

  // Windows-1252 bytes (the word processor writes them), and Unicode with
  // and without fallbacks.
  EXPECT_NE(text.find("Accents: Caf\u00e9 cr\u00e8me, \u0141\u00f3d\u017a."), std::string::npos)
      << text;
  EXPECT_NE(text.find("Cyrillic: \u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440."),
            std::string::npos)
      << text;
  if (k.all_scripts) {
    EXPECT_NE(text.find("Greek: \u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 "
                        "\u03ba\u03cc\u03c3\u03bc\u03b5."),
              std::string::npos);
    EXPECT_NE(text.find("Japanese: \u3053\u3093\u306b\u3061\u306f\u4e16\u754c\u3002"),
              std::string::npos);
  }

  // What follows the page break starts a new page.
  auto paras = Paragraphs(doc);
  const Paragraph* last = paras.back();
  EXPECT_EQ(ParagraphText(*last).substr(0, 21), "After the page break.");
  const Paragraph* before = paras[paras.size() - 2];
  EXPECT_EQ(last->page_break_before || (before->page_break_before && before->runs.empty()),
            k.page_break);
}

INSTANTIATE_TEST_SUITE_P(
    Producers, ProducerTest,
    testing::Values(
        ProducerCase{"producer_office_suite.rtf",
                     {"\u2022", "\u2022", "1.", "2."},
                     {1511, 5902},
                     true,
                     true,
                     true},
        // This word processor writes no marker text at all: the item text
        // and the paragraph end sit in the marker's group.
        ProducerCase{
            "producer_word_processor.rtf", {"", "", "", ""}, {1546, 5937}, true, true, true},
        // The typesetting converter writes the markers as text, not as
        // list markers, its source has no Greek or Japanese, and it writes
        // the new page as a column break, which a rich edit does not show.
        ProducerCase{
            "producer_latex_converter.rtf", {"", "", "", ""}, {1445, 5781}, false, false, false}),
    [](const testing::TestParamInfo<ProducerCase>& param) {
      std::string name = param.param.file;
      name = name.substr(9, name.find('.') - 9);  // "producer_" off, ".rtf" off
      std::erase(name, '_');
      return name;
    });

}  // namespace
}  // namespace korset::richtext
