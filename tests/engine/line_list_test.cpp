// SPDX-License-Identifier: MIT
// The three line readers share one scanner; each case shows where their
// rules part.

#include "platform/line_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korset {
namespace {

using Lines = std::vector<std::string>;

struct LineCase {
  const char* label;
  std::string bytes;
  Lines field_list;
  Lines item_file;
  Lines animation_list;
};
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.label;
}

class LineListTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineListTest, EachReaderFollowsItsRules) {
  const LineCase& c = GetParam();
  EXPECT_EQ(ReadLineList(c.bytes, kFieldListRules), c.field_list);
  EXPECT_EQ(ReadLineList(c.bytes, kItemFileRules), c.item_file);
  // Held as one block, an item file reads the same lines.
  EXPECT_EQ(ReadItemLines(c.bytes, kItemFileRules).ToStrings(), c.item_file);
  EXPECT_EQ(ReadLineList(c.bytes, kAnimationListRules), c.animation_list);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, LineListTest,
    ::testing::Values(
        LineCase{"empty_file", "", {}, {}, {}},
        LineCase{"ended_by_empty_line", "a\nb\n\nc\n", {"a", "b"}, {"a", "b"}, {"a", "b"}},
        LineCase{"ended_by_end_of_file", "a\nb\n", {"a", "b"}, {"a", "b"}, {"a", "b"}},
        LineCase{"last_line_without_line_feed", "a\nb", {"a", "b"}, {"a", "b"}, {"a"}},
        LineCase{"single_unterminated_line", "a", {"a"}, {"a"}, {}},
        // Field lists: a leading line feed means no fields at all; the other
        // readers see an empty first line and read on.
        LineCase{"leading_line_feed", "\na\n", {}, {"", "a"}, {"", "a"}},
        // Only list files drop the carriage return, and only one of them;
        // an empty CR-LF line is an empty item, not the end.
        LineCase{"carriage_returns",
                 "a\r\n\r\nb\r\r\n",
                 {"a\r", "\r", "b\r\r"},
                 {"a", "", "b\r"},
                 {"a\r", "\r", "b\r\r"}},
        // A zero byte ends list files at once without its line.
        LineCase{"zero_byte", "a\nb\0c\nd\n"s, {"a", "b\0c"s, "d"}, {"a"}, {"a", "b\0c"s, "d"}},
        LineCase{"zero_byte_starting_a_line",
                 "a\n\0\nb\n"s,
                 {"a", "\0"s, "b"},
                 {"a"},
                 {"a", "\0"s, "b"}},
        LineCase{"zero_byte_in_unterminated_line", "a\nb\0"s, {"a", "b\0"s}, {"a"}, {"a"}}),
    [](const ::testing::TestParamInfo<LineCase>& tp) { return std::string(tp.param.label); });

TEST(LineListTest, LinesAreCutToTheScratchTextLength) {
  std::string long_line(3000, 'x');
  Lines expected{std::string(2047, 'x'), "y"};
  for (const LineListRules& rules : {kFieldListRules, kItemFileRules, kAnimationListRules})
    EXPECT_EQ(ReadLineList(long_line + "\ny\n", rules), expected);
}

// The block of items changes as a list of strings would.
TEST(ItemLinesTest, InsertsAndErasesAnywhere) {
  ItemLines items{"a", "", "ccc"};
  items.Insert(1, ItemLines{"x", "yy"});
  EXPECT_EQ(items.ToStrings(), (std::vector<std::string>{"a", "x", "yy", "", "ccc"}));
  items.Insert(0, ItemLines{"first"});
  items.Insert(items.size(), ItemLines{"last"});
  EXPECT_EQ(items.ToStrings(),
            (std::vector<std::string>{"first", "a", "x", "yy", "", "ccc", "last"}));
  items.Erase(2, 3);
  EXPECT_EQ(items.ToStrings(), (std::vector<std::string>{"first", "a", "ccc", "last"}));
  items.Erase(0);
  items.Erase(items.size() - 1);
  EXPECT_EQ(items.ToStrings(), (std::vector<std::string>{"a", "ccc"}));
  EXPECT_EQ(items[1], "ccc");
}

}  // namespace
}  // namespace korset
