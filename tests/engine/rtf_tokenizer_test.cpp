// SPDX-License-Identifier: MIT
#include "richtext/rtf_tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace korset::richtext {
namespace {

// One line per token: G{ G} W:name[:param] S:c H:hh T:text B:text
std::string Dump(std::string_view input) {
  RtfTokenizer tokens(input);
  std::string out;
  for (Token t = tokens.Next(); t.kind != TokenKind::kEnd; t = tokens.Next()) {
    switch (t.kind) {
      case TokenKind::kGroupStart:
        out += "G{ ";
        break;
      case TokenKind::kGroupEnd:
        out += "G} ";
        break;
      case TokenKind::kControlWord:
        out += "W:" + std::string(t.name);
        if (t.has_parameter) out += ":" + std::to_string(t.parameter);
        out += ' ';
        break;
      case TokenKind::kControlSymbol:
        out += std::string("S:") + t.symbol + ' ';
        break;
      case TokenKind::kHexByte: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "H:%02x ", t.byte);
        out += buf;
        break;
      }
      case TokenKind::kText:
        out += "T:" + std::string(t.text) + ' ';
        break;
      case TokenKind::kBinary:
        out += "B:" + std::string(t.text) + ' ';
        break;
      case TokenKind::kEnd:
        break;
    }
  }
  return out;
}

struct Case {
  const char* input;
  const char* tokens;
};

class TokenizerTest : public testing::TestWithParam<Case> {};

TEST_P(TokenizerTest, Splits) {
  EXPECT_EQ(Dump(GetParam().input), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(Syntax, TokenizerTest,
                         testing::Values(
                             // The space after a word is its delimiter; the second one is text.
                             Case{"{\\b  x}", "G{ W:b T: x G} "},
                             Case{"\\fs24\\li-360 a", "W:fs:24 W:li:-360 T:a "},
                             Case{"\\f1x", "W:f:1 T:x "},
                             // A minus without digits is not part of the word.
                             Case{"\\b-x", "W:b T:-x "}, Case{"\\'e9\\'Fa\\'z1", "H:e9 H:fa T:z1 "},
                             Case{"\\~\\-\\_\\{\\}\\\\\\*", "S:~ S:- S:_ S:{ S:} S:\\ S:* "},
                             // Line ends vanish; a backslash before one is a paragraph end.
                             Case{"a\r\nb\\\nc", "T:a T:b W:par T:c "},
                             Case{"\\bin3 {}\\x}", "B:{}\\ T:x G} "}, Case{"\\bin0 a", "B: T:a "},
                             Case{"\\fs99999999999999 ", "W:fs:2147483647 "},
                             Case{"\\li-99999999999999 ", "W:li:-2147483648 "},
                             // Cut short: inside a word, after a backslash, inside \'h and \bin.
                             Case{"\\pard\\b", "W:pard W:b "}, Case{"a\\", "T:a "},
                             Case{"\\'4", "T:4 "}, Case{"\\bin100 ab", "B:ab "}));

TEST(Tokenizer, LongWordsAreCut) {
  std::string word(100, 'a');
  EXPECT_EQ(Dump("\\" + word + "5 x"), "W:" + std::string(kMaxControlWordLength, 'a') + ":5 T:x ");
}

}  // namespace
}  // namespace korset::richtext
