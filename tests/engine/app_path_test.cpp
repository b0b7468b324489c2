// SPDX-License-Identifier: MIT
#include "platform/app_path.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace korset {
namespace {
namespace fs = std::filesystem;

class AppPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"sub/pic.bmp", "sub/Inner/file.txt", "Data.txt", "data.txt", "Mixed.WAV",
                          "é.bmp", "ÿ.txt", "Файл.txt"})
      dir_.Write(f, "x");
  }
  fs::path In(std::string_view utf8) const {
    return dir_.path() / fs::path(std::u8string(utf8.begin(), utf8.end()));
  }
  testing::TempDir dir_{"apppath"};
};

TEST_F(AppPathTest, ResolvesNamesInsideTheDirectory) {
  struct Case {
    const char* name;
    const char* want;  ///< relative to the directory
  } cases[] = {
      {"sub\\Pic.BMP", "sub/pic.bmp"},  // backslashes, and case per component
      {"SUB\\INNER\\FILE.TXT", "sub/Inner/file.txt"},
      {"sub/pic.bmp", "sub/pic.bmp"},
      {".\\sub\\\\pic.bmp", "sub/pic.bmp"},
      {"data.txt", "data.txt"},  // the exact name wins over a case-insensitive match
      {"Data.txt", "Data.txt"},
      {"mixed.wav", "Mixed.WAV"},
      {"É.BMP", "é.bmp"},
      {"Ÿ.TXT", "ÿ.txt"},
      {"файл.TXT", "Файл.txt"},
      // Files to be created: the missing part is kept as written.
      {"new.dbs", "new.dbs"},
      {"SUB\\New.DBS", "sub/New.DBS"},
      {"Missing\\Deeper\\x.txt", "Missing/Deeper/x.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<fs::path> p = AppPath(dir_.path(), c.name);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, In(c.want));
  }
}

TEST_F(AppPathTest, TwoCaseVariantsGiveOneOfThem) {
  std::optional<fs::path> p = AppPath(dir_.path(), "DATA.TXT");
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(*p == In("Data.txt") || *p == In("data.txt")) << *p;
  EXPECT_EQ(AppPath(dir_.path(), "DATA.TXT"), p);  // and always the same one
}

TEST_F(AppPathTest, NamesThatLeaveTheDirectoryNameNoFile) {
  for (const char* name : {"", "/etc/passwd", "\\x.txt", "C:\\x", "c:x", "z:", "..", "..\\x",
                           "sub\\..\\Data.txt", "sub/../../x", "sub\\..", ".", "\\\\server\\x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AppPath(dir_.path(), name), std::nullopt);
  }
}

TEST_F(AppPathTest, CodePageNamesAreMatchedAsUtf8) {
  EXPECT_EQ(AppPath(dir_.path(), "\xE9.bmp", Codec()), In("é.bmp"));
  EXPECT_EQ(AppPath(dir_.path(), "\xC9.BMP", Codec()), In("é.bmp"));
  EXPECT_EQ(AppPath(dir_.path(), "\x9F.txt", Codec()), In("ÿ.txt"));  // Ÿ in windows-1252
  std::optional<Codec> cyrillic = Codec::ByName("1251");
  ASSERT_TRUE(cyrillic);
  EXPECT_EQ(AppPath(dir_.path(), "\xD4\xC0\xC9\xCB.txt", *cyrillic), In("Файл.txt"));
  EXPECT_EQ(AppPath(dir_.path(), "..\\\xE9", Codec()), std::nullopt);
}

TEST(EqualIgnoringCase, PairsOfTheSupportedCodePages) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Readme.TXT", "readme.txt", true},
      {"ÀÉÎÕÜÞ", "àéîõüþ", true},
      {"Ÿ", "ÿ", true},
      {"ŠŒŽ", "šœž", true},
      {"ŁĄĘŚŹŻŃĆ", "łąęśźżńć", true},
      {"ĽĹŇŔ", "ľĺňŕ", true},
      {"ČĎĚŘŤŮŐŰŞŢĂ", "čďěřťůőűşţă", true},
      {"АБВЯ", "абвя", true},
      {"ЁЂЃЄЅІЇЈЉЊЋЌЎЏҐ", "ёђѓєѕіїјљњћќўџґ", true},
      {"Ÿ", "ź", false},
      {"×", "÷", false},
      {"ß", "ss", false},
      {"a", "b", false},
      {"abc", "abcd", false},
      {"\xFF", "\xFF", true},
      {"\xC0x", "\xE0x", false},  // not UTF-8: bytes compare as they are
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal);
    EXPECT_EQ(EqualIgnoringCase(c.b, c.a), c.equal);
  }
}

}  // namespace
}  // namespace korset
