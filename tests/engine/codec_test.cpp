// SPDX-License-Identifier: MIT
#include "platform/codec.h"

#include <gtest/gtest.h>

#include <set>

namespace korset {
namespace {

// Converts text between single-byte code pages and UTF-8 in both directions and checks the
// results. Page resolves a name through Codec::ByName, and the tests push bytes through ToUtf8 and
// back through FromUtf8, which returns an empty optional when it refuses its input. The pages
// listed here are swept over all 256 byte values, while the case tables pin single characters,
// malformed input and the accepted spellings of page names.
constexpr const char* kPages[] = {"windows-1250", "windows-1251", "windows-1252", "iso-8859-1"};

// An unknown name records a non-fatal failure, since a fatal assertion cannot be used in a
// function that returns a value. The test then carries on with the default codec, windows-1252.
Codec Page(std::string_view name) {
  std::optional<Codec> c = Codec::ByName(name);
  if (!c) ADD_FAILURE() << "no code page " << name;
  return c.value_or(Codec());
}

TEST(Codec, EveryByteSurvivesTheRoundTrip) {
  for (const char* name : kPages) {
    SCOPED_TRACE(name);
    Codec codec = Page(name);
    std::string all;
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b) {
      std::string byte(1, static_cast<char>(b));
      std::string utf8 = codec.ToUtf8(byte);
      EXPECT_EQ(codec.FromUtf8(utf8), byte) << "byte " << b;
      // Two bytes that decode to the same character could not both be restored, so every decoded
      // text must be new to the set.
      EXPECT_TRUE(seen.insert(utf8).second) << "byte " << b << " shares its character";
      all += byte;
    }
    // The joined string starts with byte 0, so this also shows that conversion goes by length and
    // does not stop at a NUL.
    EXPECT_EQ(codec.FromUtf8(codec.ToUtf8(all)), all);
  }
}

TEST(Codec, KnownMappings) {
  struct Case {
    const char* page;
    std::string byte;
    std::string utf8;
  } cases[] = {
      {"1252", "\x80", "€"},        {"1252", "\x9F", "Ÿ"},
      {"1252", "\xE9", "é"},        {"1252", "\x83", "ƒ"},
      {"1252", "\x81", "\u0081"},  // undefined: the C1 control
      {"1252", "A", "A"},           {"1252", std::string(1, '\0'), std::string(1, '\0')},
      {"1251", "\xC0", "А"},        {"1251", "\xFF", "я"},
      {"1251", "\xA8", "Ё"},        {"1251", "\x88", "€"},
      {"1251", "\xB9", "№"},        {"1250", "\xA3", "Ł"},
      {"1250", "\x8F", "Ź"},        {"1250", "\xFF", "˙"},
      {"latin1", "\x80", "\u0080"}, {"latin1", "\xFF", "ÿ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.utf8);
    Codec codec = Page(c.page);
    EXPECT_EQ(codec.ToUtf8(c.byte), c.utf8);
    EXPECT_EQ(codec.FromUtf8(c.utf8), c.byte);
  }
  EXPECT_EQ(Codec().name(), "windows-1252");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 5
  // would become part of \x80.
  EXPECT_EQ(Codec().ToUtf8("caf\xE9 \x80"
                           "5"),
            "café €5");
}

TEST(Codec, FromUtf8RefusesMalformedTextAndForeignCharacters) {
  struct Case {
    const char* page;
    std::string utf8;
  } cases[] = {
      {"1252", "\xC3"},              // cut short
      {"1252", "ab\xE2\x82"},        // cut short at the end
      {"1252", "\x80"},              // a continuation byte alone
      {"1252", "\xC3\x28"},          // a bad continuation byte
      {"1252", "\xC0\xAF"},          // overlong
      {"1252", "\xE0\x80\xAF"},      // overlong
      {"1252", "\xED\xA0\x80"},      // a surrogate
      {"1252", "\xF4\x90\x80\x80"},  // beyond U+10FFFF
      {"1252", "\xF8\x88\x80\x80\x80"},
      {"1252", "\xFF"},
      {"1252", "Я"},
      {"1252", "Ł"},
      {"1252", "😀"},
      {"1252", "\xF0\x92\x82\xAC"},  // U+120AC, whose low 16 bits are the euro sign
      {"1251", "é"},
      {"1250", "Я"},
      {"latin1", "€"},
      {"latin1", "Ā"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.utf8);
    EXPECT_EQ(Page(c.page).FromUtf8(c.utf8), std::nullopt);
    // Good text around the bad part must not rescue it: the whole string is refused, with no
    // partial result. A sequence that was cut short at the end now meets a blank instead of a
    // continuation byte.
    EXPECT_EQ(Page(c.page).FromUtf8("ok " + c.utf8 + " ok"), std::nullopt);
  }
}

TEST(Codec, ByName) {
  struct Case {
    const char* name;
    const char* page;  ///< null: refused
  } cases[] = {
      {"1252", "windows-1252"},
      {"cp1252", "windows-1252"},
      {"Windows-1252", "windows-1252"},
      {"WINDOWS1252", "windows-1252"},
      {"CP1251", "windows-1251"},
      {"windows-1250", "windows-1250"},
      {"latin1", "iso-8859-1"},
      {"ISO-8859-1", "iso-8859-1"},
      {"klingon", nullptr},
      {"", nullptr},
      {"cp", nullptr},
      {"1253", nullptr},
      {"windows-", nullptr},
      {"12520", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Codec> codec = Codec::ByName(c.name);
    // This must hold before the name is compared: past it, a codec that exists implies that c.page
    // is not null.
    ASSERT_EQ(codec.has_value(), c.page != nullptr);
    if (codec) {
      EXPECT_EQ(codec->name(), c.page);
    }
  }
}

}  // namespace
}  // namespace korset
