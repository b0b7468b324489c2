// SPDX-License-Identifier: MIT
// Whole documents in the manner of real producers: an office suite, a simple
// editor with the old numbering, an old converter for the Mac code page,
// and one a markup converter wrote (markup_converter.rtf, made from a short
// text with a heading, emphasis, a list, a table, a link and Cyrillic by
// Debian's document converter: `pandoc -s doc.md -o markup_converter.rtf`).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

TEST(RtfDocuments, OfficeSuite) {
  RichDocument doc = ReadFixture("office_suite.rtf");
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

TEST(RtfDocuments, MarkupConverter) {
  RichDocument doc = ReadFixture("markup_converter.rtf");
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

TEST(RtfDocuments, SimpleEditor) {
  RichDocument doc = ReadFixture("simple_editor.rtf");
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

TEST(RtfDocuments, OldConverter) {
  RichDocument doc = ReadFixture("old_converter.rtf");
  EXPECT_EQ(DocumentText(doc),
            "Caf\u00e9 cr\u00e8me|Centred\tnote|last line without its paragraph mark");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 3u);
  EXPECT_EQ(paras[0]->runs[0].format.font_face, "New York");
  EXPECT_EQ(paras[1]->format.alignment, Alignment::kCenter);
  EXPECT_EQ(RunWith(doc, "note")->format.position, VerticalPosition::kSuperscript);
  EXPECT_EQ(RunWith(doc, "Centred")->format.size_half_points, 20);
}

}  // namespace
}  // namespace korset::richtext
