// SPDX-License-Identifier: MIT
// Broken and hostile files: read as far as they go, within the limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader.h"
#include "rtf_test_text.h"
#include "support/hostile_rtf.h"

namespace korset::richtext {
namespace {

// Feeds malformed or oversized RTF strings to the reader and checks both what survives and where
// reading is bounded. A table of short inputs compares the flattened text of each document with
// the expected text. Separate tests build larger inputs from the reader's own limit constants, so
// they still cross a limit when its value changes. The last test walks the whole block tree and
// measures depth, row width and text.
struct BadCase {
  const char* what;
  std::string rtf;
  // Paragraphs are joined by "|", so "one\par two" is expected as "one|two".
  const char* text;
};

class RtfBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(RtfBadInputTest, ShowsWhatCouldBeRead) {
  EXPECT_EQ(DocumentText(ReadRtf(GetParam().rtf)), GetParam().text) << GetParam().what;
}

// Depth counts only the inner groups, the outer one comes on top: Deep(2) is "{\rtf1 a{{\b b}}c}".
// The c after the closing braces shows whether they were matched up again, since a miscount would
// end the document early and lose it.
std::string Deep(std::size_t depth) {
  return "{\\rtf1 a" + std::string(depth, '{') + "\\b b" + std::string(depth, '}') + "c}";
}

INSTANTIATE_TEST_SUITE_P(
    Files, RtfBadInputTest,
    ::testing::Values(
        BadCase{"no closing brace", "{\\rtf1 one\\par two", "one|two"},
        BadCase{"unclosed inner groups", "{\\rtf1 a{\\b b{\\i c", "abc"},
        BadCase{"stray closing braces inside", "{\\rtf1 a{\\b b}}}c}", "ab"},
        BadCase{"cut inside a control word", "{\\rtf1 text\\pa", "text"},
        BadCase{"cut after a backslash", "{\\rtf1 text\\", "text"},
        BadCase{"cut inside an escape", "{\\rtf1 text\\'", "text"},
        BadCase{"cut inside the font table", "{\\rtf1{\\fonttbl{\\f0 Ari", ""},
        BadCase{"cut inside a field", "{\\rtf1 a{\\field{\\*\\fldinst HYPER", "a"},
        BadCase{"cut inside a picture", "{\\rtf1 a{\\pict\\pngblip 89504", "a"},
        BadCase{"bin longer than the file", "{\\rtf1 a\\bin999999999 xyz", "a"},
        BadCase{"negative bin", "{\\rtf1 a\\bin-5 b}", "ab"},
        BadCase{"absurd numbers", "{\\rtf1\\uc99999999999\\u99999999999 a}{\\fs-999999999999 b}",
                "\uFFFD"},
        BadCase{"absurd font and colour numbers",
                "{\\rtf1{\\colortbl;\\red9999\\green-4;}\\f-99999999999\\cf99999999999 a}", "a"},
        BadCase{"text after the document", "{\\rtf1 a}b{c}", "a"},
        BadCase{"nesting far past the cap", Deep(100000), "abc"},
        BadCase{"nesting just past the cap", Deep(kMaxGroupDepth + 3), "abc"}));

// The \b stands in a group beyond the cap, so formatting there must still reach its text.
TEST(RtfBadInput, FlattenedGroupsStillFormat) {
  RichDocument doc = ReadRtf(Deep(kMaxGroupDepth * 2));
  const richtext::Run* b = RunWith(doc, "b");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->format.bold);
}

TEST(RtfBadInput, TabStopsPerParagraphAreCapped) {
  std::string rtf = "{\\rtf1 ";
  // Positions 0 to 999 all differ, so merging equal stops could not bring the count down to the
  // cap.
  for (int i = 0; i < 1000; ++i) rtf += "\\tx" + std::to_string(i);
  rtf += " a\\par}";
  RichDocument doc = ReadRtf(rtf);
  ASSERT_EQ(Paragraphs(doc).size(), 1u);
  EXPECT_EQ(Paragraphs(doc)[0]->format.tab_stops.size(), kMaxTabStops);
}

TEST(RtfBadInput, TheDocumentBudgetStopsReading) {
  // Empty paragraphs cost their element price: more than the budget's worth
  // of them ends the reading, with what was read kept.
  std::size_t count = kMaxDocumentBytes / kElementCost + 1000;
  std::string rtf = "{\\rtf1 first\\par ";
  rtf.reserve(count * 4 + 16);
  // Each "\par" needs no space after it, because the next backslash ends the control word.
  for (std::size_t i = 0; i < count; ++i) rtf += "\\par";
  rtf += " last}";
  RichDocument doc = ReadRtf(rtf);
  EXPECT_LT(doc.blocks.size(), count);
  EXPECT_EQ(ParagraphText(std::get<Paragraph>(doc.blocks.front())), "first");
  // Finding no "last" proves that reading stopped before the end of the input.
  EXPECT_EQ(RunWith(doc, "last"), nullptr);
}

}  // namespace
}  // namespace korset::richtext

namespace korset::richtext {
namespace {

TEST(RtfBadInput, ARowOfMoreCellsThanColumnsEndsAndItsLaterCellsFollowTheTable) {
  std::string rtf = "{\\rtf1\\trowd\\cellx1000\\intbl ";
  // Cells are numbered from 0, so the row keeps 0 to kMaxTableColumns - 1 and the two surplus ones
  // become paragraphs.
  for (std::size_t i = 0; i < kMaxTableColumns + 2; ++i) rtf += std::to_string(i) + "\\cell ";
  RichDocument doc =
      ReadRtf(rtf + "\\row\\trowd\\cellx1000\\intbl next\\cell\\row\\pard end\\par}");
  const std::string last = std::to_string(kMaxTableColumns);
  EXPECT_EQ(DocumentText(doc),
            "[table]|" + last + "|" + std::to_string(kMaxTableColumns + 1) + "|[table]|end");
  const TableRow& row = std::get<Table>(doc.blocks.at(0)).rows.at(0);
  ASSERT_EQ(row.cells.size(), kMaxTableColumns);
  EXPECT_EQ(ParagraphText(CellParagraph(row.cells.back(), 0)),
            std::to_string(kMaxTableColumns - 1));
  // Block 0 is the cut row's table and blocks 1 and 2 the surplus cells, so the next row opens a
  // new table at block 3.
  EXPECT_EQ(
      ParagraphText(CellParagraph(std::get<Table>(doc.blocks.at(3)).rows.at(0).cells.at(0), 0)),
      "next");
}

// Files whose shape, not their text, once made reading slow or deep: each
// is read whole, its tables within the bounds, its text all there.
TEST(RtfBadInput, HostileShapesAreReadWithinTheBounds) {
  for (const korset::testing::HostileRtf& file : korset::testing::HostileRtfFiles()) {
    SCOPED_TRACE(file.name);
    const std::string bytes = file.make(8u << 20);
    RichDocument doc = ReadRichText(bytes, Codec());
    ASSERT_FALSE(doc.blocks.empty());
    std::size_t depth = 0, most_cells = 0, text = 0;
    // A std::function, captured by reference, lets the lambda call itself for nested tables.
    std::function<void(const std::vector<Block>&, std::size_t)> walk =
        [&](const std::vector<Block>& blocks, std::size_t level) {
          // Level counts the enclosing tables: 0 for the document's own blocks, 1 inside a cell of
          // an outer table, 2 inside a table in that cell.
          depth = std::max(depth, level);
          for (const Block& b : blocks) {
            if (const auto* p = std::get_if<Paragraph>(&b)) {
              text += ParagraphText(*p).size();
              continue;
            }
            for (const TableRow& row : std::get<Table>(b).rows) {
              most_cells = std::max(most_cells, row.cells.size());
              for (const TableCell& cell : row.cells) walk(cell.blocks, level + 1);
            }
          }
        };
    walk(doc.blocks, 0);
    EXPECT_LE(depth, static_cast<std::size_t>(kMaxTableDepth));
    EXPECT_LE(most_cells, kMaxTableColumns);
    // Each holds at least a letter of text for every 32 bytes.
    EXPECT_GT(text, bytes.size() / 32);
  }
}

}  // namespace
}  // namespace korset::richtext
