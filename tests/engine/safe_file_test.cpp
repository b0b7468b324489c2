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

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("korset-safe-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::size_t Entries() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(SafeFile, ReplacesContentAndKeepsPermissions) {
  fs::path p = dir_ / "data.dbs";
  ASSERT_TRUE(ReplaceFileContents(p, std::string("new\0file", 8)));
  EXPECT_EQ(Read(p), std::string("new\0file", 8));
  ::chmod(p.c_str(), 0640);
  ASSERT_TRUE(ReplaceFileContents(p, "second"));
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
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(dir_ / "no" / "such" / "dir.txt", "x", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_EQ(Entries(), 0u);

  // The reason alone, as words for a sentence.
  WriteFailure why;
  EXPECT_FALSE(ReplaceFileContents(dir_ / "no" / "dir.txt", "x", why));
  EXPECT_EQ(why.reason, "no such file or directory");
  EXPECT_EQ(why.Text(), why.what + ": no such file or directory");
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
    WriteFailure why;
    EXPECT_FALSE(ReplaceFileContents(target, "data", why));
    EXPECT_EQ(why.reason, "not a regular file");
    EXPECT_FALSE(CreateTempFileBeside(target));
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
  std::optional<fs::path> temp = CreateTempFileBeside(p);
  ASSERT_TRUE(temp);
  EXPECT_EQ(temp->parent_path(), dir_);
  EXPECT_TRUE(IsTempFileName(temp->filename().string(), "out.pdf")) << *temp;
  std::ofstream(*temp) << "new";
  EXPECT_EQ(Read(p), "old");  // untouched until the commit
  ASSERT_TRUE(CommitTempFile(*temp, p));
  EXPECT_EQ(Read(p), "new");
  struct stat st {};
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeFile, TemporaryBesideFailsCleanly) {
  std::string error;
  EXPECT_FALSE(CreateTempFileBeside(dir_ / "no" / "such" / "out.pdf", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;

  // A commit over what became a folder meanwhile removes its temporary and
  // keeps the folder.
  fs::path occupied = dir_ / "occupied";
  std::optional<fs::path> temp = CreateTempFileBeside(occupied);
  ASSERT_TRUE(temp);
  fs::create_directories(occupied / "inside");
  EXPECT_FALSE(CommitTempFile(*temp, occupied, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(*temp));
  EXPECT_TRUE(fs::is_directory(occupied / "inside"));
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace korset
