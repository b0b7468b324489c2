// SPDX-License-Identifier: MIT
#include "platform/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace korset {
namespace {
namespace fs = std::filesystem;

// Writes, replaces and commits files in a scratch directory and checks the content, permissions
// and directory entries left behind. SetUp creates the directory empty for each test and TearDown
// removes it, so a test can count entries to find a forgotten temporary file. ReplaceFileContents
// is tested as a single step, and CreateTempFileBeside with CommitTempFile as the two-step way for
// a writer that needs a file name.
class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart.
    dir_ = fs::temp_directory_path() / ("korset-safe-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty
  // string.
  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Counts direct entries only, whatever their names, so a directory with content counts as one.
  std::size_t Entries() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(SafeFile, ReplacesContentAndKeepsPermissions) {
  fs::path p = dir_ / "data.dbs";
  ASSERT_EQ(ReplaceFileContents(p, std::string("new\0file", 8)), std::nullopt);
  EXPECT_EQ(Read(p), std::string("new\0file", 8));
  ::chmod(p.c_str(), 0640);
  ASSERT_EQ(ReplaceFileContents(p, "second"), std::nullopt);
  EXPECT_EQ(Read(p), "second");
  struct stat st {};
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(), 1u);  // no temporary left behind
}

// A database's open compares this stamp with the file's at its close, to add
// only its new records to a file no one else wrote.
TEST_F(SafeFile, AWholeReadStampsTheFileItReadAsItWasOpened) {
  fs::path p = dir_ / "data.dbs";
  std::ofstream(p, std::ios::binary) << "records";
  std::string bytes;
  FileStamp read;
  ASSERT_TRUE(ReadWholeFile(p, bytes, 100, &read));
  EXPECT_EQ(bytes, "records");
  ASSERT_TRUE(StampOf(p).has_value());
  EXPECT_EQ(read, *StampOf(p));
  EXPECT_EQ(read.size, 7u);
  std::ofstream(p, std::ios::binary | std::ios::app) << " and more";
  EXPECT_NE(read, *StampOf(p));
}

TEST_F(SafeFile, FailureLeavesTheOldFileAndNoTemporary) {
  std::optional<EngineError> failed = ReplaceFileContents(dir_ / "no" / "such" / "dir.txt", "x");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->Detail(), "cannot create a file in " + (dir_ / "no" / "such").string() +
                                  ": no such file or directory");
  EXPECT_EQ(Entries(), 0u);

  // The step, the file and the reason alone, as words for a sentence.
  failed = ReplaceFileContents(dir_ / "no" / "dir.txt", "x");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->step, "cannot create a file in");
  EXPECT_EQ(failed->file, dir_ / "no");
  EXPECT_EQ(failed->reason, "no such file or directory");
  EXPECT_EQ(failed->error_id, 0);  // its caller words the box
}

// A rename over a device, a pipe or a folder would put a file in its place:
// none is written, also when a link leads to it.
TEST_F(SafeFile, NothingButARegularFileIsReplaced) {
  fs::path folder = dir_ / "occupied";
  fs::create_directories(folder / "inside");
  fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::path device_link = dir_ / "zero";
  fs::create_symlink("/dev/zero", device_link);
  for (const fs::path& target : {folder, pipe, device_link}) {
    SCOPED_TRACE(target);
    std::optional<EngineError> failed = ReplaceFileContents(target, "data");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Detail(), "cannot write " + target.string() + ": not a regular file");
    EngineError why;
    EXPECT_FALSE(CreateTempFileBeside(target, why));
    EXPECT_EQ(why.reason, "not a regular file");
  }
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(device_link));
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  EXPECT_EQ(Entries(), 3u);  // no temporary left behind
}

// A writer that opens its file by name writes into the temporary file, and
// only the commit puts it in place.
TEST_F(SafeFile, TemporaryBesideIsCommittedInPlace) {
  fs::path p = dir_ / "out.pdf";
  std::ofstream(p) << "old";
  ::chmod(p.c_str(), 0640);
  EngineError why;
  std::optional<fs::path> temp = CreateTempFileBeside(p, why);
  ASSERT_TRUE(temp);
  EXPECT_EQ(temp->parent_path(), dir_);
  EXPECT_TRUE(IsTempFileName(temp->filename().string(), "out.pdf")) << *temp;
  std::ofstream(*temp) << "new";
  EXPECT_EQ(Read(p), "old");  // untouched until the commit
  ASSERT_EQ(CommitTempFile(*temp, p), std::nullopt);
  EXPECT_EQ(Read(p), "new");
  struct stat st {};
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeFile, TemporaryBesideFailsCleanly) {
  EngineError why;
  EXPECT_FALSE(CreateTempFileBeside(dir_ / "no" / "such" / "out.pdf", why));
  EXPECT_EQ(why.Detail(), "cannot create a file in " + (dir_ / "no" / "such").string() +
                              ": no such file or directory");

  // A commit over what became a folder meanwhile removes its temporary and
  // keeps the folder.
  fs::path occupied = dir_ / "occupied";
  std::optional<fs::path> temp = CreateTempFileBeside(occupied, why);
  ASSERT_TRUE(temp);
  fs::create_directories(occupied / "inside");
  std::optional<EngineError> failed = CommitTempFile(*temp, occupied);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->Detail(), "cannot write " + occupied.string() + ": not a regular file");
  EXPECT_FALSE(fs::exists(*temp));
  EXPECT_TRUE(fs::is_directory(occupied / "inside"));
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace korset
