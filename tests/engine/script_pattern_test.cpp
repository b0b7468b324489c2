// SPDX-License-Identifier: MIT
// The patterns of expect lines: where they match, what they refuse, and
// values far longer than a line.

#include "script/script_pattern.h"

#include <gtest/gtest.h>

namespace korset {
namespace {

TEST(ScriptPattern, MatchesSomewhereInTheValue) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matched;
  };
  const Case cases[] = {
      {"^Aut", "Author", true},
      {"or$", "Author", true},
      {"^or", "Author", false},
      {"^\\d\\d:\\d\\d", "12:05:33", true},
      {"", "anything", true},
      {"caf\xC3\xA9$", "caf\xC3\xA9", true},
      {"^caf.$", "caf\xC3\xA9", true},  // one character, two bytes
      {"(?i)HELLO", "hello", true},
      {"b",
       "a\xFF"
       "b",
       true},  // bytes that are not UTF-8 do not stop it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const PatternMatch m = MatchPattern(c.pattern, c.text);
    EXPECT_FALSE(m.error) << *m.error;
    EXPECT_EQ(m.matched, c.matched);
  }
}

TEST(ScriptPattern, APatternThatDoesNotCompileSaysWhy) {
  const PatternMatch m = MatchPattern("(", "text");
  ASSERT_TRUE(m.error);
  EXPECT_NE(m.error->find("parenthesis"), std::string::npos) << *m.error;
}

// A whole document is matched like a line: no recursion that grows with it.
TEST(ScriptPattern, AValueOfAMillionCharactersIsMatched) {
  const std::string text = std::string(1'000'000, 'a') + "x";
  const PatternMatch m = MatchPattern(".*x$", text);
  EXPECT_FALSE(m.error);
  EXPECT_TRUE(m.matched);
}

}  // namespace
}  // namespace korset
