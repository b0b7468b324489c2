// SPDX-License-Identifier: MIT
#include "platform/app_path.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace korset {
namespace {
namespace fs = std::filesystem;

// Checks how file names from an application, with backslashes and in any letter case, resolve to
// paths inside one directory, and that names or links leading out of it give no path. The fixture
// fills a new temporary directory before each test, and In spells the expected paths in it; the
// derived fixture adds symbolic links and a second directory outside. The tests run tables of
// names through the path functions and compare the results. The file system must tell case apart,
// because Data.txt and data.txt have to be two files.
class AppPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"sub/pic.bmp", "sub/Inner/file.txt", "Data.txt", "data.txt", "Mixed.WAV",
                          "é.bmp", "ÿ.txt", "Файл.txt"})
      dir_.Write(f, "x");
  }
  // Going through u8string makes the path take the bytes as UTF-8 instead of the platform's narrow
  // encoding, which matters for the accented and Cyrillic names.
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

// Neither spelling is exact here, so either file is a right answer, but repeated calls have to
// agree.
TEST_F(AppPathTest, TwoCaseVariantsGiveOneOfThem) {
  std::optional<fs::path> p = AppPath(dir_.path(), "DATA.TXT");
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(*p == In("Data.txt") || *p == In("data.txt")) << *p;
  EXPECT_EQ(AppPath(dir_.path(), "DATA.TXT"), p);  // and always the same one
}

// A parent step is refused wherever it stands, even in sub\..\Data.txt, which would land on an
// existing file inside. A drive prefix is refused with or without a separator after it.
TEST_F(AppPathTest, NamesThatLeaveTheDirectoryNameNoFile) {
  for (const char* name : {"", "/etc/passwd", "\\x.txt", "C:\\x", "c:x", "z:", "..", "..\\x",
                           "sub\\..\\Data.txt", "sub/../../x", "sub\\..", ".", "\\\\server\\x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AppPath(dir_.path(), name), std::nullopt);
  }
}

// IsInAppDir takes a finished path, which need not exist: not/there/yet.html counts as inside. In
// sub/../../x.txt the first parent step returns to the directory and the second leaves it.
TEST_F(AppPathTest, AnAbsolutePathIsInTheDirectoryOnlyWhereItsLinksLeadInside) {
  testing::TempDir outside{"apppath-out"};
  outside.Write("secret.txt", "x");
  fs::create_directory_symlink(outside.path(), dir_.path() / "out_link");
  fs::create_symlink(dir_.path() / "Data.txt", dir_.path() / "in_link");
  const struct {
    fs::path file;
    bool inside;
  } cases[] = {
      {dir_.path() / "sub/pic.bmp", true},
      {dir_.path() / "not/there/yet.html", true},
      {dir_.path() / "in_link", true},
      {dir_.path() / "out_link/secret.txt", false},
      {dir_.path() / "sub/../../x.txt", false},
      {outside.path() / "secret.txt", false},
      {"/etc/passwd", false},
      {"sub/pic.bmp", false},  // relative: no place of its own
  };
  for (const auto& c : cases) EXPECT_EQ(IsInAppDir(dir_.path(), c.file), c.inside) << c.file;
}

// The bytes are decoded first and matched without case afterwards: 0xC9 is É in the default code
// page and finds é.bmp, while D4 C0 C9 CB is ФАЙЛ in 1251 and finds Файл.txt.
TEST_F(AppPathTest, CodePageNamesAreMatchedAsUtf8) {
  EXPECT_EQ(AppPath(dir_.path(), "\xE9.bmp", Codec()), In("é.bmp"));
  EXPECT_EQ(AppPath(dir_.path(), "\xC9.BMP", Codec()), In("é.bmp"));
  EXPECT_EQ(AppPath(dir_.path(), "\x9F.txt", Codec()), In("ÿ.txt"));  // Ÿ in windows-1252
  std::optional<Codec> cyrillic = Codec::ByName("1251");
  ASSERT_TRUE(cyrillic);
  EXPECT_EQ(AppPath(dir_.path(), "\xD4\xC0\xC9\xCB.txt", *cyrillic), In("Файл.txt"));
  EXPECT_EQ(AppPath(dir_.path(), "..\\\xE9", Codec()), std::nullopt);
}

// Folding goes by letter pairs, not by a fixed distance: × (U+00D7) and ÷ (U+00F7) lie 0x20 apart
// just as À and à do, yet must differ. One letter never matches two, as ß and ss show.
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
    // The swapped call holds the comparison to being symmetric.
    EXPECT_EQ(EqualIgnoringCase(c.b, c.a), c.equal);
  }
}

// Links inside the directory may point anywhere; where they lead decides.
class AppPathLinks : public AppPathTest {
 protected:
  // The base SetUp has to be called by hand, since this one overrides it; without it data.txt and
  // sub would not exist and the links to them would dangle.
  void SetUp() override {
    AppPathTest::SetUp();
    outside_.Write("secret.txt", "x");
    Link(dir_.path() / "data.txt", "in_link.txt");
    Link(dir_.path() / "sub", "indir");
    // A relative target is resolved from the folder that holds the link, so this one stays inside.
    Link("sub/pic.bmp", "relative_in.bmp");
    Link(outside_.path() / "secret.txt", "out_link.txt");
    Link(outside_.path(), "outdir");
    // Leaves through the parent and enters the other temporary directory by name, which works when
    // the two are siblings; otherwise the link dangles, but its target is still outside.
    Link("../" + outside_.path().filename().string() + "/secret.txt", "relative_out.txt");
    Link(outside_.path() / "none.txt", "dangling_out.txt");
    Link("none.txt", "dangling_in.txt");
    // Points at itself, so following it never reaches a file and the lookup has to give up.
    Link("loop.txt", "loop.txt");
  }
  // Creating a symbolic link does not require its target to exist, which is what allows the
  // dangling and looping ones.
  void Link(const fs::path& target, const char* name) { fs::create_symlink(target, In(name)); }
  testing::TempDir outside_{"apppath-outside"};
};

// The found flag means that a path is returned, not that a file exists there: indir\new.dbs and
// dangling_in.txt have no file yet but would be created inside.
TEST_F(AppPathLinks, ALinkIsFollowedOnlyWhileItStaysInside) {
  struct Case {
    const char* name;
    bool found;
  } cases[] = {
      {"in_link.txt", true},
      {"INDIR\\PIC.BMP", true},
      {"relative_in.bmp", true},
      {"indir\\new.dbs", true},   // a save into a linked folder inside
      {"dangling_in.txt", true},  // a save through it stays inside
      {"out_link.txt", false},    // read outside
      {"relative_out.txt", false},
      {"outdir\\secret.txt", false},
      {"outdir\\new.dbs", false},  // a save into a folder outside
      {"outdir\\deeper\\new.dbs", false},
      {"dangling_out.txt", false},  // a save through it would land outside
      {"loop.txt", false},
      {"data.txt\\beneath", true},  // below a file: nothing there, but inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AppPath(dir_.path(), c.name).has_value(), c.found);
    EXPECT_TRUE(AppPathAsNamed(dir_.path(), c.name).has_value());  // values' paths go anywhere
  }
}

// The working directory belongs to the whole process, so it is put back at the end. The checks in
// between are EXPECTs, because a failing ASSERT would return before that.
TEST_F(AppPathLinks, TheDirectoryWrittenWithATrailingSlashOrRelativeIsTheSame) {
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_.path());
  for (const fs::path& dir : {dir_.path() / "", fs::path("."), fs::path("./")}) {
    SCOPED_TRACE(dir.string());
    EXPECT_TRUE(AppPath(dir, "in_link.txt").has_value());
    EXPECT_TRUE(AppPath(dir, "indir\\new.dbs").has_value());
    EXPECT_FALSE(AppPath(dir, "out_link.txt").has_value());
    EXPECT_FALSE(AppPath(dir, "outdir\\new.dbs").has_value());
  }
  fs::current_path(cwd);
}

// The directory itself is given as a link. The result keeps that spelling instead of the resolved
// one, and links leading outside are still refused.
TEST_F(AppPathLinks, ADirectoryReachedThroughALinkKeepsItsFiles) {
  Link(dir_.path(), "self");
  fs::path linked = In("self");
  EXPECT_EQ(AppPath(linked, "sub\\pic.bmp"), linked / "sub/pic.bmp");
  EXPECT_EQ(AppPath(linked, "out_link.txt"), std::nullopt);
}

}  // namespace
}  // namespace korset
