// SPDX-License-Identifier: MIT
// Lengths: picture scales, the default tab stop, and measures held to their
// bounds.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "richtext/picture_size.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader.h"
#include "rtf_test_text.h"

namespace korset::richtext {
namespace {

// Checks how RTF lengths come out in twips: picture sizes, the default tab stop, indents, spacing
// and table edges. Most bodies go through Read, which adds the header and the closing brace, while
// one test loads a whole fixture from disk. The picture tests pass the parsed Picture and a
// natural size on to ShownSize, so parsing and scaling are checked together.
RichDocument Read(const std::string& body) {
  return ReadRtf("{\\rtf1\\ansi " + body + "}");
}

// The reference points into doc, so doc must outlive it. The first run has to hold a picture,
// because the dereference does not check.
const Picture& FirstPicture(const RichDocument& doc) {
  return *Paragraphs(doc).at(0)->runs.at(0).picture;
}

struct SizeCase {
  const char* what;
  std::string pict;
  TwipSize natural;
  TwipSize shown;
};

class PictureSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeTest, ScalesTheSizeAskedFor) {
  RichDocument doc = Read("{\\pict\\pngblip" + GetParam().pict + " 00}\\par");
  EXPECT_EQ(ShownSize(FirstPicture(doc), GetParam().natural), GetParam().shown) << GetParam().what;
}

// The goal, or the natural size unless both sides have a usable goal, is scaled per side in
// percent: 639 * 75 / 100 is 479.25 and shows as 479. A scale of 0 counts as 1, so 600 becomes 6.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    testing::Values(
        SizeCase{"its own size", "\\picw60\\pich40", {900, 600}, {900, 600}},
        SizeCase{"half its own size",
                 "\\picw60\\pich40\\picscalex50\\picscaley50",
                 {900, 600},
                 {450, 300}},
        SizeCase{"the goal size", "\\picwgoal1200\\pichgoal300", {900, 600}, {1200, 300}},
        // The word processor writes every picture this way.
        SizeCase{"three quarters of the goal",
                 "\\picwgoal960\\picscalex75\\pichgoal639\\picscaley75",
                 {720, 480},
                 {720, 479}},
        SizeCase{"each side its own scale", "\\picscalex200\\picscaley10", {900, 600}, {1800, 60}},
        SizeCase{"a goal for one side only is no goal", "\\picwgoal1200", {900, 600}, {900, 600}},
        SizeCase{"scales beyond reason",
                 "\\picscalex2147483647\\picscaley0",
                 {900, 600},
                 {kMaxMeasure, 6}},
        SizeCase{
            "goals beyond reason", "\\picwgoal2147483647\\pichgoal-5", {900, 600}, {900, 600}}));

// The word processor writes its pictures at a goal size scaled by 75 %: the
// handbook's logo, 48 by 32 pixels, shows at its own size.
TEST(RtfMeasures, TheWordProcessorsPictureShowsAtItsOwnSize) {
  std::ifstream in(std::string(KORSET_RTF_FIXTURES) + "/producer_word_processor.rtf",
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  RichDocument doc = ReadRtf(bytes.str());
  const Picture* picture = nullptr;
  for (const Paragraph* p : Paragraphs(doc))
    for (const richtext::Run& run : p->runs)
      if (run.picture && !picture) picture = &*run.picture;
  ASSERT_NE(picture, nullptr);
  // At 96 pixels and 1440 twips to the inch a pixel is 15 twips, which makes 720 by 480.
  const TwipSize shown = ShownSize(*picture, {48 * 15, 32 * 15});
  EXPECT_EQ(shown.width, 48 * 15);
  EXPECT_NEAR(shown.height, 32 * 15, 1);
}

// A stop of 0 falls back to the default of 720 twips, while one that is too large is cut to the
// maximum.
TEST(RtfMeasures, TheDefaultTabStopIsHalfAnInchUnlessTheFileSays) {
  EXPECT_EQ(Read("a\\par").default_tab, 720);
  EXPECT_EQ(Read("\\deftab1134 a\\par").default_tab, 1134);
  EXPECT_EQ(Read("\\deftab0 a\\par").default_tab, 720);
  EXPECT_EQ(Read("\\deftab2147483647 a\\par").default_tab, kMaxMeasure);
}

TEST(RtfMeasures, LengthsAreHeldToTheLargestPage) {
  // -2147483648 has no positive counterpart in a 32-bit int, so a bound that first took the
  // absolute value would overflow.
  RichDocument doc = Read(
      "\\li2147483647\\ri2147483647\\fi-2147483648\\sb2147483647\\sa2147483647"
      "\\tx2147483647 a\\par"
      "\\trowd\\trleft-2147483648\\cellx2147483647\\intbl b\\cell\\row");
  const ParagraphFormat& f = Paragraphs(doc).at(0)->format;
  EXPECT_EQ(f.left_indent, kMaxMeasure);
  EXPECT_EQ(f.right_indent, kMaxMeasure);
  EXPECT_EQ(f.first_line_indent, -kMaxMeasure);
  EXPECT_EQ(f.space_before, kMaxMeasure);
  EXPECT_EQ(f.space_after, kMaxMeasure);
  EXPECT_EQ(f.tab_stops, std::vector<int>{kMaxMeasure});
  const TableRow& row = std::get<Table>(doc.blocks.at(1)).rows.at(0);
  EXPECT_EQ(row.left_edge, -kMaxMeasure);
  EXPECT_EQ(row.cells.at(0).right_edge, kMaxMeasure);
}

}  // namespace
}  // namespace korset::richtext
