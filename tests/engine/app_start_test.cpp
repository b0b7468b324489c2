// SPDX-License-Identifier: MIT
// What the user names as an application, and the one line that says which
// file kept it from starting and why.

#include "appfile/app_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "appfile/app_file.h"
#include "support/sample_app.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// Checks the way from a path the user names to a loaded application, or to an error that says
// which file failed and why. TargetOfPath turns the path into a folder plus, when an application
// file was named directly, that file; LoadApplicationOf then finds the file, through the folder's
// SS01.INI if need be, and loads it. The tests lay out small folders in temporary directories, run
// both steps and compare the results. The loaded application and its file name live in the fixture
// and are reused by successive starts within a test.
class AppStart : public ::testing::Test {
 protected:
  // Links are resolved here because the tests compare whole paths, and a temporary directory
  // reached through a link would be spelled differently.
  std::filesystem::path Dir() const { return std::filesystem::canonical(dir_.path()); }
  /// The problem of starting `named`, or nullopt when it started.
  std::optional<EngineError> Start(const std::filesystem::path& named) {
    // Clears the name left by an earlier start, so that it cannot pass for the result of this one.
    app_file_.clear();
    return LoadApplicationOf(TargetOfPath(named), Codec(), app_, app_file_);
  }
  std::string GoodFile() const {
    return EncodeApplicationFile(testing::MakeSampleApplication({.per_section = 1}));
  }

  korset::testing::TempDir dir_{"start"};
  Application app_;
  std::filesystem::path app_file_;
};

// Only a directly named application file sets app_file in the target; a folder or its settings
// file gives the folder alone, and a trailing slash is dropped.
TEST_F(AppStart, AFolderItsSettingsFileOrItsApplicationFileNameTheSameApplication) {
  dir_.Write("game/SS01.INI", "Data=game.dat\r\n");
  dir_.Write("game/game.dat", GoodFile());
  const std::filesystem::path game = Dir() / "game";
  struct Case {
    std::filesystem::path named;
    AppTarget target;
  } cases[] = {
      {game, {game, std::nullopt}},
      {game / "", {game, std::nullopt}},
      {game / "SS01.INI", {game, std::nullopt}},
      {game / "ss01.ini", {game, std::nullopt}},  // the name in any case
      {game / "game.dat", {game, game / "game.dat"}},
      {game / "missing", {game / "missing", std::nullopt}},
  };
  // On a file system that tells case apart, the lower-case name needs a file of its own. Both
  // settings files have the same content, so either one leads to game.dat.
  dir_.Write("game/ss01.ini", "Data=game.dat\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.string());
    AppTarget t = TargetOfPath(c.named);
    EXPECT_EQ(t.dir, c.target.dir);
    EXPECT_EQ(t.app_file, c.target.app_file);
    // For the missing folder only the target is checked, as there is nothing to start.
    if (c.named.filename() != "missing") {
      std::optional<EngineError> p = Start(c.named);
      EXPECT_FALSE(p.has_value()) << (p ? p->Detail() : "");
      EXPECT_EQ(app_file_.filename(), "game.dat");
      EXPECT_FALSE(app_.controls.empty());
    }
  }
  // A relative name is made absolute, so that messages name the file fully.
  const std::filesystem::path here = std::filesystem::current_path();
  // The working directory is changed for a single call and restored before the result is checked.
  std::filesystem::current_path(game);
  AppTarget t = TargetOfPath(".");
  std::filesystem::current_path(here);
  EXPECT_EQ(t.dir, game);
}

TEST_F(AppStart, EachFailureNamesItsFileAndWhy) {
  const std::string good = GoodFile();
  struct Case {
    const char* what;
    // A slash in a name creates folders, so SS01.INI/x turns SS01.INI itself into a folder.
    std::vector<std::pair<std::string, std::string>> files;
    std::string named;   ///< relative to the directory
    std::string file;    ///< the file the problem is about, relative
    std::string reason;  ///< how the reason begins
  } cases[] = {
      {"no folder", {}, "nowhere", "nowhere", "not found"},
      {"no settings file", {{"x.txt", ""}}, "", "SS01.INI", "not found"},
      {"settings file is a folder", {{"SS01.INI/x", ""}}, "", "SS01.INI", "a folder, not a file"},
      {"settings file names nothing",
       {{"SS01.INI", "[start]\r\n"}},
       "",
       "SS01.INI",
       "names no application file"},
      {"named file missing", {{"SS01.INI", "Data=gone.dat\r\n"}}, "", "gone.dat", "not found"},
      {"named file outside",
       {{"SS01.INI", "Data=..\\up.dat\r\n"}},
       "",
       "SS01.INI",
       "names ..\\up.dat, which is not a file of the application directory"},
      {"file cut short",
       {{"SS01.INI", "Data=app.dat\r\n"}, {"app.dat", good.substr(0, 1000)}},
       "",
       "app.dat",
       "cut short at offset 1000: section "},
      {"application file given directly, cut short",
       {{"app.dat", good.substr(0, 360)}},
       "app.dat",
       "app.dat",
       "cut short at offset 360: section "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A directory for each case keeps the files of one from satisfying another.
    korset::testing::TempDir dir("start-case");
    for (const auto& [name, bytes] : c.files) dir.Write(name, bytes);
    const std::filesystem::path root = std::filesystem::canonical(dir.path());
    std::optional<EngineError> p =
        LoadApplicationOf(TargetOfPath(root / c.named), Codec(), app_, app_file_);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->error_id, kErrorReadDataFile);
    EXPECT_EQ(p->file, root / c.file);
    // Only the beginning is compared, since the message goes on with details such as the section.
    // The offset in it is the length of the cut file: 1000 bytes kept gives offset 1000.
    EXPECT_TRUE(p->reason.starts_with(c.reason)) << p->reason;
    EXPECT_EQ(p->Detail(), (root / c.file).string() + ": " + p->reason);
    // A failed load must leave no controls behind, even when part of the file could be read.
    EXPECT_TRUE(app_.controls.empty());
  }
}

TEST_F(AppStart, APipeOrAnUnreadableFileIsSaidToBeSo) {
  // A named pipe in place of the file is refused without waiting for a writer.
  dir_.Write("pipe/SS01.INI", "Data=app.dat\r\n");
  const std::filesystem::path pipe = dir_.path() / "pipe" / "app.dat";
  // The owner may read and write the pipe, so a refusal comes from its type and not from its
  // permissions.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::optional<EngineError> p = Start(dir_.path() / "pipe");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->reason, "not a regular file");

  // Permission bits do not stop root, so the rest could not fail as expected. The pipe checks
  // above have already run by then.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  dir_.Write("SS01.INI", "Data=app.dat\r\n");
  std::filesystem::path file = dir_.Write("app.dat", GoodFile());
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // The folder is started, so the settings file is read first and the error comes from the file it
  // names.
  p = Start(dir_.path());
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->reason, "not readable (permission denied)");
}

}  // namespace
}  // namespace korset
