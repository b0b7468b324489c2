// SPDX-License-Identifier: MIT
// How script lines are cut into words, and how a printed text is quoted so
// that it reads back as the same word.

#include "script/script_words.h"

#include <gtest/gtest.h>

namespace korset {
namespace {

using Words = std::vector<std::string>;

TEST(ScriptWords, LinesSplitAtBlanksOutsideQuotes) {
  struct Case {
    const char* line;
    Words words;
  };
  const Case cases[] = {
      {"click  add_btn", {"click", "add_btn"}},
      {"\ttype ed \"two words\"", {"type", "ed", "two words"}},
      {"expect var v \"\"", {"expect", "var", "v", ""}},
      {"type ed \"a\\\"b\\\\c\\nd\\te\\rf\"", {"type", "ed", "a\"b\\c\nd\te\rf"}},
      {"print var v # what it holds", {"print", "var", "v"}},
      {"expect pixel 1 1 \"#ff0000\"", {"expect", "pixel", "1", "1", "#ff0000"}},
      {"expect text t a#b", {"expect", "text", "t", "a#b"}},  // # inside a word is a letter
      {"type ed caf\xC3\xA9", {"type", "ed", "caf\xC3\xA9"}},
      {"   # only a comment", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::optional<Words> got = SplitScriptLine(c.line);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.words);
  }
  EXPECT_FALSE(SplitScriptLine("type ed \"never closed"));
}

TEST(ScriptWords, AQuotedTextReadsBackAsOneWord) {
  for (const char* text : {"plain", "two words", "a\"b", "back\\slash", "tab\there", "line\nend",
                           "cr\rlf", "", "#hash"}) {
    SCOPED_TRACE(text);
    const std::string quoted = QuoteText(text);
    std::optional<Words> back = SplitScriptLine("w " + quoted);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (Words{"w", text}));
  }
  EXPECT_EQ(QuoteText("&Add\tCtrl+E"), "\"&Add\\tCtrl+E\"");
}

}  // namespace
}  // namespace korset
