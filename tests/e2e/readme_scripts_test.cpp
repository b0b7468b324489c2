// SPDX-License-Identifier: MIT
// The README's script examples play on the demo as the README says: the
// first through both front ends, printing the same; the second through the
// player, while the console stops at its first line that needs a display.

#include <gtest/gtest.h>

#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// The code blocks of the README's script section that follow its example.
std::vector<std::string> ScriptExamples() {
  const std::string readme = e2e::ReadFile(KORSET_README);
  std::vector<std::string> blocks;
  std::size_t at = readme.find("For example, in the demo");
  const std::size_t end = readme.find("### Printing", at);
  while (at != std::string::npos) {
    const std::size_t open = readme.find("```\n", at);
    if (open == std::string::npos || open > end) break;
    const std::size_t close = readme.find("```\n", open + 4);
    blocks.push_back(readme.substr(open + 4, close - open - 4));
    at = close + 4;
  }
  return blocks;
}

class ReadmeScripts : public ::testing::Test {
 protected:
  e2e::Played Play(const std::string& script, bool console) {
    dir_.Write("example.script", script);
    const std::string file = (dir_.path() / "example.script").string();
    const std::string cmd =
        console ? std::string(KORSET_TOOL_PATH) + " run " + KORSET_DEMO_DIR + " --script " + file
                : std::string(KORSET_PATH) + " --headless --script " + file + " " + KORSET_DEMO_DIR;
    return e2e::RunCaught("cd " + dir_.path().string() + " && " + cmd, dir_.path());
  }

  korset::testing::TempDir dir_{"readme"};
};

TEST_F(ReadmeScripts, TheFirstPlaysAlikeOnBothAndTheSecondInThePlayer) {
  const std::vector<std::string> examples = ScriptExamples();
  ASSERT_EQ(examples.size(), 2u);

  const e2e::Played console = Play(examples[0], true);
  const e2e::Played player = Play(examples[0], false);
  EXPECT_EQ(console.status, 0) << console.err;
  EXPECT_EQ(player.status, 0) << player.err;
  EXPECT_EQ(console.out, "var cups =  2\n");
  EXPECT_EQ(player.out, console.out);

  const e2e::Played held = Play(examples[1], false);
  EXPECT_EQ(held.status, 0) << held.err;
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "order.png"));
  const e2e::Played refused = Play(examples[1], true);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("example.script:1: hover-menu needs a display"), std::string::npos)
      << refused.err;
}

}  // namespace
}  // namespace korset
