// SPDX-License-Identifier: MIT
#include "appfile/startup_settings.h"

#include <gtest/gtest.h>

#include "platform/string_table.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// Feeds raw bytes to ReadStartupSettings and temporary directories to LocateApplicationFile, and
// checks which application file they name. The first two tests work on bytes alone: one settles
// how lines and values are split, the other how long a name and a line may be. The last two go
// through the disk, where the name must also resolve to a place inside the directory. A refusal
// has to come with a message at either level.
TEST(StartupSettings, FirstValueNamesTheApplicationFile) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string app_file;  ///< empty: the file is refused
  } cases[] = {
      {"CR-LF lines", "X=app.dat\r\nY=anything\r\n", "app.dat"},
      {"bare line feeds keep the whole value", "X=app.dat\nY=z\n", "app.dat"},
      {"a last byte other than CR is kept", "X=app.dat \r\n", "app.dat "},
      {"only one CR is a line end", "X=app.dat\r\r\n", "app.dat\r"},
      {"a line without '=' is skipped", "[Section]\r\nData=demo.dat\r\nPath=C:\\x\r\n", "demo.dat"},
      {"a single CR-LF line", "X=app.dat\r\n", "app.dat"},
      {"only the first '=' splits", "X=a=b.dat\r\n", "a=b.dat"},
      {"keys are never looked at", "=app.dat\r\n", "app.dat"},
      {"the second value ends the reading", "A=one.dat\r\nB=two\r\nC=three\r\n", "one.dat"},
      {"bytes after the last line feed are ignored", "X=app.dat\r\nY=b", "app.dat"},
      {"only line without a line feed", "X=app.dat", ""},
      {"empty file", "", ""},
      {"an empty line ends the reading", "[Section]\n\nX=app.dat\r\n", ""},
      {"an empty line after a heading with CR-LF", "[S]\r\n\nX=app.dat\r\n", ""},
      {"'X=' gives the empty name", "X=\r\nY=b.dat\r\n", ""},
      {"'X=' with a bare line feed", "X=\nY=b.dat\n", ""},
      {"no line has '='", "[a]\r\n[b]\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartupSettings s = ReadStartupSettings(c.bytes);
    EXPECT_EQ(s.app_file, c.app_file);
    // The expected name carries both expectations: an empty app_file in a row means that ok must
    // be false as well.
    EXPECT_EQ(s.ok, !c.app_file.empty());
    if (!s.ok) {
      EXPECT_FALSE(s.message.empty());
    }
  }
}

TEST(StartupSettings, LinesAndNamesLongerThanTheirBuffersAreRefused) {
  // Builds a second line of an exact length. The key, the filler and the CR add up to
  // bytes_before_lf, so line(2047) is 2 + 2044 + 1 bytes and then the LF. The argument must be at
  // least key.size() + 1, or the unsigned subtraction wraps.
  auto line = [](std::size_t bytes_before_lf, std::string_view key = "K=") {
    std::string s(key);
    s += std::string(bytes_before_lf - key.size() - 1, 'n');
    return s + "\r\n";  // the CR counts as part of the line
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
  } cases[] = {
      // The first value is refused above 255 characters, whatever the line.
      {"255-character name", "K=" + std::string(255, 'a') + "\r\n", true},
      {"256-character name", "K=" + std::string(256, 'a') + "\r\n", false},
      // A skipped line and the second value are held in the line buffer too.
      {"2047-byte first line", "[" + std::string(2046, 's') + "\nK=app.dat\r\n", true},
      {"2048-byte first line", "[" + std::string(2047, 's') + "\nK=app.dat\r\n", false},
      {"2047-byte second value line", "K=app.dat\r\n" + line(2047), true},
      {"2048-byte second value line", "K=app.dat\r\n" + line(2048), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartupSettings s = ReadStartupSettings(c.bytes);
    EXPECT_EQ(s.ok, c.ok) << s.message;
    if (c.ok) {
      EXPECT_FALSE(s.app_file.empty());
    }
    if (!c.ok) {
      EXPECT_TRUE(s.app_file.empty());
      EXPECT_FALSE(s.message.empty());
    }
  }
  // The table only asks for some name, so this checks that the longest accepted one comes back
  // whole and not cut.
  EXPECT_EQ(ReadStartupSettings("K=" + std::string(255, 'a') + "\r\n").app_file,
            std::string(255, 'a'));
}

TEST(StartupSettings, LocatesTheApplicationFileInItsDirectory) {
  testing::TempDir dir("ini");
  // The name differs from the file on disk in case only, and the result must carry the spelling on
  // disk. The second value, a directory elsewhere, must have no influence on the result.
  dir.Write("ss01.ini", "Data=Demo.DAT\r\nPath=C:\\elsewhere\r\n");
  dir.Write("demo.dat", "x");
  ApplicationLocation loc = LocateApplicationFile(dir.path(), Codec());
  ASSERT_TRUE(loc.found()) << loc.message;
  EXPECT_EQ(loc.app_file, dir.path() / "demo.dat");

  // A name that does not exist yet still names a file of the directory;
  // loading it then fails to open.
  dir.Write("ss01.ini", "Data=sub\\new.dat\r\n");
  // The backslash has to become a directory step although neither sub nor new.dat exists.
  loc = LocateApplicationFile(dir.path(), Codec());
  ASSERT_TRUE(loc.found()) << loc.message;
  EXPECT_EQ(loc.app_file, dir.path() / "sub" / "new.dat");
}

TEST(StartupSettings, LocatingFailsWithoutAUsableSettingsFile) {
  testing::TempDir dir("ini");
  EXPECT_FALSE(LocateApplicationFile(dir.path(), Codec()).found());  // no SS01.INI

  // In order: no line feed, a name that climbs out, a full path and an empty name. The second and
  // third are well-formed lines, so they are refused for where they point.
  for (const char* ini : {"X=app.dat", "X=..\\app.dat\r\n", "X=C:\\app.dat\r\n", "X=\r\n"}) {
    SCOPED_TRACE(ini);
    dir.Write("SS01.INI", ini);
    ApplicationLocation loc = LocateApplicationFile(dir.path(), Codec());
    // This must stop the test on failure, because loc.problem is dereferenced below.
    ASSERT_FALSE(loc.found());
    EXPECT_FALSE(loc.message.empty());
    EXPECT_EQ(loc.problem->error_id, kErrorReadDataFile);
    // The problem names the settings file, not the application file it failed to give.
    EXPECT_EQ(loc.problem->file, dir.path() / "SS01.INI");
  }
}

}  // namespace
}  // namespace korset
