// SPDX-License-Identifier: MIT
// Where the cells of a table stand: spans from their edges, vertical merges.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "richtext/rtf_reader.h"
#include "richtext/table_grid.h"
#include "rtf_test_text.h"

namespace korset::richtext {
namespace {

// Each cell as "text@column+span", "xN" for a row span of N, "-" when covered.
std::string Layout(const Table& table) {
  // PlaceCells sees the whole table at once, because a cell's column and row span depend on the
  // edges and merges of the other rows.
  const TableGrid grid = PlaceCells(table);
  std::string out;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (r > 0) out += " / ";
    for (std::size_t i = 0; i < table.rows[r].cells.size(); ++i) {
      // The grid keeps one place per source cell, covered ones included, so the same r and i index
      // both the table and the grid.
      const CellPlace& place = grid.rows[r][i];
      if (i > 0) out += ' ';
      // A covered cell still prints its dash, so the cells after it keep their position in the
      // expected string.
      if (place.covered) {
        out += '-';
        continue;
      }
      out += ParagraphText(CellParagraph(table.rows[r].cells[i], 0)) + '@' +
             std::to_string(place.column) + '+' + std::to_string(place.column_span);
      // A row span of 1 is left out, so "a@0+1x3" means column 0, one column wide, three rows
      // tall.
      if (place.row_span > 1) out += 'x' + std::to_string(place.row_span);
    }
  }
  return out;
}

// The result refers into doc, so callers keep the document in a named variable for as long as they
// use the table.
const Table& FirstTable(const RichDocument& doc) {
  for (const Block& b : doc.blocks)
    if (const auto* t = std::get_if<Table>(&b)) return *t;
  // Static, so the reference returned after a failure stays valid. ADD_FAILURE records the failure
  // without leaving the function, and gtest's fatal assertions cannot be used in a function that
  // returns a value.
  static const Table kNone;
  ADD_FAILURE() << "no table in " << DocumentText(doc);
  return kNone;
}

// The office suite's own export of an HTML table with a cell two columns
// wide and one two rows tall (sources/merged_cells.html).
TEST(RtfTableGrid, TheOfficeSuitesMergedCells) {
  std::ifstream in(std::string(KORSET_RTF_FIXTURES) + "/producer_office_suite_merged_cells.rtf",
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  RichDocument doc = ReadRtf(bytes.str());
  const Table& table = FirstTable(doc);
  // "wide" fills columns 0 and 1, which puts "tall" at column 2. Its second row takes the place of
  // the last row's third cell, hence the dash.
  EXPECT_EQ(Layout(table), "A@0+1 B@1+1 C@2+1 / wide@0+2 tall@2+1x2 / D@0+1 E@1+1 -");
  const TableGrid grid = PlaceCells(table);
  // Asserted rather than expected, since the next line indexes three widths.
  ASSERT_EQ(grid.widths.size(), 3u);
  EXPECT_EQ(grid.widths[0] + grid.widths[1] + grid.widths[2], table.rows[0].cells[2].right_edge);
}

struct GridCase {
  const char* what;
  // The table's RTF without the enclosing group and header, which the test adds.
  std::string rtf;
  const char* layout;
  // Checked apart from the layout, which shows only where cells stand and not how many columns the
  // grid counts.
  int columns;
};

class RtfTableGridTest : public testing::TestWithParam<GridCase> {};

TEST_P(RtfTableGridTest, PlacesEachCell) {
  // The space after \ansi ends that control word and does not become text of the document.
  RichDocument doc = ReadRtf("{\\rtf1\\ansi " + GetParam().rtf + "}");
  const Table& table = FirstTable(doc);
  EXPECT_EQ(Layout(table), GetParam().layout) << GetParam().what;
  EXPECT_EQ(PlaceCells(table).columns, GetParam().columns) << GetParam().what;
}

// Each \cellx gives a cell's right edge, and the next cell starts there. In the first case the
// edges 1000, 2000 and 3000 make three columns, so b, from 1000 to 3000, spans two. With
// \trleft-500 the second row starts left of 0, which adds a column before a and moves it to column
// 1. \clvmgf begins a vertical merge and \clvmrg continues it, but only under a cell of the same
// column and span.
INSTANTIATE_TEST_SUITE_P(
    Tables, RtfTableGridTest,
    testing::Values(
        GridCase{"a cell over the edges of the row below spans their columns",
                 "\\trowd\\cellx1000\\cellx3000\\intbl a\\cell b\\cell\\row"
                 "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl c\\cell d\\cell e\\cell\\row",
                 "a@0+1 b@1+2 / c@0+1 d@1+1 e@2+1", 3},
        GridCase{"edges that no row shares make columns of their own",
                 "\\trowd\\cellx1000\\cellx3000\\intbl a\\cell b\\cell\\row"
                 "\\trowd\\cellx2000\\cellx3000\\intbl c\\cell d\\cell\\row",
                 "a@0+1 b@1+2 / c@0+2 d@2+1", 3},
        GridCase{"a row starting further left",
                 "\\trowd\\cellx1000\\intbl a\\cell\\row"
                 "\\trowd\\trleft-500\\cellx1000\\intbl b\\cell\\row",
                 "a@1+1 / b@0+2", 2},
        GridCase{"a merge down three rows",
                 "\\trowd\\clvmgf\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                 "\\trowd\\clvmrg\\cellx1000\\cellx2000\\intbl\\cell c\\cell\\row"
                 "\\trowd\\clvmrg\\cellx1000\\cellx2000\\intbl\\cell d\\cell\\row",
                 "a@0+1x3 b@1+1 / - c@1+1 / - d@1+1", 2},
        GridCase{"a merge of cells that span two columns each",
                 "\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                 "\\trowd\\clvmgf\\cellx2000\\intbl c\\cell\\row"
                 "\\trowd\\clvmrg\\cellx2000\\intbl\\cell\\row",
                 "a@0+1 b@1+1 / c@0+2x2 / -", 2},
        GridCase{"a continuing cell under a cell of another width stands alone",
                 "\\trowd\\clvmgf\\cellx2000\\intbl a\\cell\\row"
                 "\\trowd\\clvmrg\\cellx1000\\cellx2000\\intbl b\\cell c\\cell\\row",
                 "a@0+2 / b@0+1 c@1+1", 2},
        GridCase{"a continuing cell with nothing above stands alone",
                 "\\trowd\\cellx1000\\clvmrg\\cellx2000\\intbl a\\cell b\\cell\\row"
                 "\\trowd\\cellx1000\\clvmrg\\cellx2000\\intbl c\\cell\\cell\\row",
                 "a@0+1 b@1+1x2 / c@0+1 -", 2},
        GridCase{"a row without edges takes a column for each cell",
                 "\\intbl a\\cell b\\cell c\\cell\\row"
                 "\\trowd\\cellx1000\\cellx2000\\intbl d\\cell e\\cell\\row",
                 "a@0+1 b@1+1 c@2+1 / d@0+1 e@1+1", 3},
        GridCase{"edges that go back left",
                 "\\trowd\\cellx2000\\cellx1000\\intbl a\\cell b\\cell\\row", "a@0+1 b@1+1", 2}));

TEST(RtfTableGrid, WidthsOnlyWhereEveryRowGivesItsEdges) {
  RichDocument measured = ReadRtf(
      "{\\rtf1 \\trowd\\cellx1000\\cellx3000\\intbl a\\cell b\\cell\\row"
      "\\trowd\\cellx2000\\cellx3000\\intbl c\\cell d\\cell\\row}");
  // Together the rows give the edges 1000, 2000 and 3000. Measured from 0 that is three widths of
  // 1000, though neither row has all three edges.
  EXPECT_EQ(PlaceCells(FirstTable(measured)).widths, (std::vector<int>{1000, 1000, 1000}));
  // The second row has two cells and no \trowd of its own. One such row leaves the widths empty
  // for the whole table, even though the first row is measured.
  RichDocument unmeasured = ReadRtf(
      "{\\rtf1 \\trowd\\cellx1000\\intbl a\\cell\\row"
      "\\intbl b\\cell c\\cell\\row}");
  EXPECT_TRUE(PlaceCells(FirstTable(unmeasured)).widths.empty());
}

}  // namespace
}  // namespace korset::richtext
