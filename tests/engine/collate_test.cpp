// SPDX-License-Identifier: MIT
#include "platform/collate.h"

#include <gtest/gtest.h>

#include <string>

namespace korset {
namespace {

// Checks that CollateTexts orders pairs of code-page strings, each pair listing the text that
// sorts first and then the one after it. ExpectOrdered compares a pair both ways and wants exactly
// -1 and then 1. The codec decides what a byte means, so \xE9 is e acute in the western table and
// short i in the Cyrillic one.
struct Ordered {
  const char* first;  ///< code-page bytes
  const char* second;
};

void ExpectOrdered(const Ordered& c, const Codec& codec) {
  // The trace is decoded to UTF-8 because the raw code-page bytes would be unreadable in a failure
  // message.
  SCOPED_TRACE(codec.ToUtf8(c.first) + " < " + codec.ToUtf8(c.second));
  EXPECT_EQ(CollateTexts(c.first, c.second, codec), -1);
  EXPECT_EQ(CollateTexts(c.second, c.first, codec), 1);
}

TEST(CollateTexts, WesternWordOrder) {
  const Ordered cases[] = {
      {"a", "b"},
      {"a", "B"},
      {"A", "b"},
      {"a", "A"},
      {"ab", "Ab"},
      {"aB", "Ab"},  // the first case difference decides
      {"", "a"},
      {"abc", "abcd"},
      {"10", "9"},
      {"!", "1"},
      {":", "0"},
      {"{", "0"},
      {"~x", "5"},
      {"9", "a"},
      {"coop", "co-op"},
      {"co-op", "cop"},
      {"its", "it's"},
      {"e", "\xE9"},  // e, e acute
      {"\xE9", "f"},
      {"\xC9mile", "Eric"},
      {"resume", "r\xE9sum\xE9"},
      {"\xC4rger", "Bauer"},
      {"Strasse",
       "Stra\xDF"
       "e"},
      {"ae", "\xE6"},
      {"\xE6", "af"},
      {"z", "\xFE"},
      {"\x9A", "t"},  // s caron
      {"\xE9", "\xC9"},
  };
  const Codec western;
  for (const Ordered& c : cases) ExpectOrdered(c, western);
}

TEST(CollateTexts, CyrillicAlphabetOrder) {
  std::optional<Codec> cyrillic = Codec::ByName("1251");
  ASSERT_TRUE(cyrillic);
  const Ordered cases[] = {
      {"\xE5", "\xB8"},  // ye, yo
      {"\xB8", "\xE6"},  // yo, zhe
      {"\xE8", "\xB3"},  // i, dotted i
      {"\xB3", "\xBF"},  // dotted i, yi
      {"\xBF", "\xE9"},  // yi, short i
      {"\xFF", "\xDF"},  // ya, YA
      {"z", "\xE0"},     // Latin before Cyrillic
  };
  for (const Ordered& c : cases) ExpectOrdered(c, *cyrillic);
}

TEST(CollateTexts, OnlyEqualTextsCompareEqual) {
  const Codec western;
  EXPECT_EQ(CollateTexts("same", "same", western), 0);
  EXPECT_EQ(CollateTexts("", "", western), 0);
  // A hyphen weighs little in the order, as coop, co-op, cop above shows, but it must still break
  // a tie. The same goes for the control character below.
  EXPECT_NE(CollateTexts("a-b", "ab", western), 0);
  EXPECT_NE(CollateTexts("x\x01", "x", western), 0);
}

}  // namespace
}  // namespace korset
