// SPDX-License-Identifier: MIT
// The README's table of script commands is the one the script command
// table makes, and the table describes each command once.

#include "script/script_reference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace korset {
namespace {

// Both markers are searched for byte for byte, so the README must hold them exactly, line end
// included. That line end keeps the compared text starting at the table's first line.
constexpr std::string_view kBegin =
    "<!-- The script commands, made from src/script/script_reference.cpp -->\n";
constexpr std::string_view kEnd = "<!-- end of the script commands -->\n";

TEST(ScriptReference, TheReadmesTableIsTheOneTheCommandTableMakes) {
  std::ifstream in(KORSET_README);
  ASSERT_TRUE(in) << KORSET_README;
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  const std::size_t begin = readme.find(kBegin);
  const std::size_t end = readme.find(kEnd);
  // Both positions must be real before the substr below, which computes its start and length from
  // them.
  ASSERT_NE(begin, std::string::npos) << "the README lacks " << kBegin;
  ASSERT_NE(end, std::string::npos) << "the README lacks " << kEnd;
  // Takes only what lies between the markers, so the rest of the README can change freely.
  const std::string committed = readme.substr(begin + kBegin.size(), end - begin - kBegin.size());
  EXPECT_EQ(committed, ScriptCommandsMarkdown())
      << "README.md's script table is out of date; put this between its markers:\n"
      << ScriptCommandsMarkdown();
}

TEST(ScriptReference, EachWordIsDescribedOnceAndHasItsHelp) {
  // Keyed by kind and word together, so the same word may appear once under each kind.
  std::set<std::pair<ScriptWord, std::string>> seen;
  for (const ScriptCommandEntry& e : ScriptCommandTable()) {
    SCOPED_TRACE(std::string(e.words));
    EXPECT_FALSE(e.syntax.empty());
    EXPECT_FALSE(e.summary.empty());
    EXPECT_FALSE(e.help.empty());
    std::istringstream words{std::string(e.words)};
    // One entry may hold several words separated by blanks, and each counts on its own. The insert
    // reports false for a pair already seen, which names the duplicate.
    for (std::string w; words >> w;) EXPECT_TRUE(seen.insert({e.kind, w}).second) << w;
  }
}

TEST(ScriptReference, TheHelpListsEveryCommand) {
  const std::string usage = ScriptCommandsUsage();
  for (const ScriptCommandEntry& e : ScriptCommandTable())
    EXPECT_NE(usage.find(e.summary), std::string::npos) << e.words;
  // What only the player plays says so.
  EXPECT_NE(
      usage.find("screenshot FILE.png [NAME]\n      save a picture of a window (the player only)"),
      std::string::npos)
      << usage;
}

}  // namespace
}  // namespace korset
