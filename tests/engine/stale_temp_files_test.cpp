// SPDX-License-Identifier: MIT
// A save killed between writing its new file and the rename leaves that file
// behind; the next open of the database, and the next start, remove it.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "platform/safe_file.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;
namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Saves `path` in a child that the system kills in the middle of writing
// (it may not write past one byte), as a crash or a power cut would.
void KilledSave(const fs::path& path) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    rlimit one_byte{1, 1};
    ::setrlimit(RLIMIT_FSIZE, &one_byte);
    ReplaceFileContents(path, std::string(4096, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

class StaleTempFiles : public ::testing::Test {
 protected:
  StaleTempFiles() {
    t.app.int_vars.push_back(MakeIntVar("QTY", 0, 3));
    t.app.databases.push_back(MakeDatabase("STOCK", 4));
    t.Write("STOCK.REC", "QTY\n\n");
    t.Write("STOCK.DBS", I32Bytes(5));
    // Names like ours that are not ours.
    for (const char* kept : {"STOCK.DBS.korset-tmp-Ab12Cd", ".STOCK.DBS.korset-tmp-Ab12C",
                             ".STOCK.DBS.korset-tmp-Ab12Cd.bak", ".STOCK.DBS.XyZ123"})
      t.Write(kept, "user's");
  }
  PlayerInDir t{"stale"};
};

TEST_F(StaleTempFiles, OpeningTheDatabaseRemovesWhatItsKilledSaveLeft) {
  std::vector<std::string> before = Names(t.dir.path());
  KilledSave(t.File("STOCK.DBS"));
  KilledSave(t.File("OTHER.DBS"));
  ASSERT_EQ(Names(t.dir.path()).size(), before.size() + 2);  // the litter
  Player& p = t.Start();
  t.Write(".OTHER.DBS.korset-tmp-Qw12Er", "another file's save");  // after the start
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  std::vector<std::string> after = before;
  after.push_back(".OTHER.DBS.korset-tmp-Qw12Er");  // not this database's
  std::sort(after.begin(), after.end());
  EXPECT_EQ(Names(t.dir.path()), after);
  EXPECT_EQ(t.Read("STOCK.DBS"), I32Bytes(5));
}

TEST_F(StaleTempFiles, StartingRemovesOnlyOurRegularFilesAndFollowsNoLink) {
  TempDir outside("stale-outside");
  fs::path target = outside.Write(".SECRET.korset-tmp-Ab12Cd", "outside");
  t.Write("sub/.LIST.TXT.korset-tmp-Ab12Cd", "");
  t.Write(".OTHER.DBS.korset-tmp-Qw12Er", "");
  fs::create_symlink(target, t.File(".LINK.korset-tmp-Ab12Cd"));
  fs::create_symlink(outside.path(), t.File("linked"));
  fs::create_directory(t.File(".DIR.korset-tmp-Ab12Cd"));
  std::vector<std::string> kept = Names(t.dir.path());
  kept.erase(std::find(kept.begin(), kept.end(), ".OTHER.DBS.korset-tmp-Qw12Er"));
  t.Start();
  EXPECT_EQ(Names(t.dir.path()), kept);
  EXPECT_TRUE(Names(t.File("sub")).empty());
  EXPECT_TRUE(fs::exists(target));
}

}  // namespace
}  // namespace korset
