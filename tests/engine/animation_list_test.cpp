// SPDX-License-Identifier: MIT
#include "images/animation_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace korset {
namespace {

using testing::TempDir;
using Names = std::vector<std::string>;

// One row of the table. The label also becomes the last part of the test's name, so it has to be
// unique and hold only letters, digits and underscores.
struct AnimationCase {
  const char* label;
  std::string bytes;
  Names names;
};
// GoogleTest finds this by argument-dependent lookup and prints the label for a case instead of
// the raw bytes of the struct.
void PrintTo(const AnimationCase& c, std::ostream* os) {
  *os << c.label;
}

class AnimationListTest : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(AnimationListTest, LoadsTheFrameNamesOfTheFile) {
  const AnimationCase& c = GetParam();
  TempDir dir("anm");
  std::optional<Names> names = LoadAnimationList(dir.Write("WALK.ANM", c.bytes));
  // Stops before the dereference below. An empty file must pass here too: its result is a list
  // without names, not a missing list.
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(*names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationListTest,
    ::testing::Values(
        AnimationCase{
            "text_after_empty_line_ignored", "a.bmp\nb.bmp\n\nc.bmp\n", {"a.bmp", "b.bmp"}},
        AnimationCase{"final_line_feed_without_empty_line",
                      "f1.bmp\nf2.bmp\nf3.bmp\n",
                      {"f1.bmp", "f2.bmp", "f3.bmp"}},
        AnimationCase{"usual_form", "f1.bmp\nf2.bmp\nf3.bmp\n\n", {"f1.bmp", "f2.bmp", "f3.bmp"}},
        // The carriage return stays part of the name, so such frames do not load.
        AnimationCase{"crlf_keeps_carriage_return", "a.bmp\r\nb.bmp\r\n", {"a.bmp\r", "b.bmp\r"}},
        AnimationCase{"last_name_without_line_feed_unused", "a.bmp\nb.bmp", {"a.bmp"}},
        AnimationCase{"empty_file", "", {}}),
    [](const ::testing::TestParamInfo<AnimationCase>& tp) { return std::string(tp.param.label); });

TEST(AnimationListTest, AMissingOrUnreadableFileGivesNoList) {
  TempDir dir("anm");
  EXPECT_EQ(LoadAnimationList(dir.path() / "MISSING.ANM"), std::nullopt);
  // The path exists but holds no bytes to read as a file, so a loader that only checked for
  // existence would wrongly give an empty list here.
  std::filesystem::create_directory(dir.path() / "DIR.ANM");
  EXPECT_EQ(LoadAnimationList(dir.path() / "DIR.ANM"), std::nullopt);
}

}  // namespace
}  // namespace korset
