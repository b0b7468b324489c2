// SPDX-License-Identifier: MIT
// Closing a database writes its data file; every way that can go wrong keeps
// both the stored records and the ones in memory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/record_ops.h"
#include "engine/file_size_limit.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;

std::string Stock(std::string_view name, std::int32_t qty) {
  return TextBytes(name, 6) + I32Bytes(qty);
}

class DatabaseCloseTest : public ::testing::Test {
 protected:
  DatabaseCloseTest() {
    t.app.text_vars.push_back(MakeTextVar("NAME", 6));
    t.app.int_vars.push_back(MakeIntVar("QTY", 0, 3));
    t.app.databases.push_back(MakeDatabase("STOCK", 10));
    t.Write("STOCK.REC", "NAME\nQTY\n\n");
    t.Write("STOCK.DBS", kStored);
  }

  // Adds one record from the variables.
  void Add(Player& p, std::string_view name, std::int32_t qty) {
    t.Text("NAME").data = name;
    t.Int("QTY").value = qty;
    ASSERT_TRUE(DbAdd(p, "STOCK", ""));
  }

  std::set<std::string> DirEntries() const {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
      out.insert(e.path().filename().string());
    return out;
  }

  const std::string kStored = Stock("abc", 5) + Stock("de", 7) + Stock("f", 9);
  const std::set<std::string> kFiles{"STOCK.DBS", "STOCK.REC"};
  PlayerInDir t{"dbclose"};
};

TEST_F(DatabaseCloseTest, CloseWritesEveryRecordAndFreesThem) {
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  Add(p, "gh", 11);
  ASSERT_TRUE(DbClose(p, "STOCK"));

  EXPECT_EQ(t.Read("STOCK.DBS"), kStored + Stock("gh", 11));
  EXPECT_EQ(DirEntries(), kFiles);
  const DbLinkRec& db = t.Db("STOCK");
  EXPECT_EQ(db.record_count, 0);
  EXPECT_EQ(db.open_flag, 0);
  EXPECT_TRUE(db.records.empty());
  EXPECT_FALSE(DbShow(p, "STOCK"));
  // The variables keep their values.
  EXPECT_EQ(t.Text("NAME").data, "gh");
  // Opening again rereads the file.
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  EXPECT_EQ(t.Db("STOCK").record_count, 4);
  EXPECT_EQ(t.Text("NAME").data, "abc");
}

TEST_F(DatabaseCloseTest, CloseOfADatabaseNeverOpenedRefuses) {
  Player& p = t.Start();
  Add(p, "gh", 11);
  EXPECT_FALSE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored);
  EXPECT_EQ(t.Db("STOCK").record_count, 1);
  ASSERT_EQ(t.Db("STOCK").records.size(), 1u);
  EXPECT_EQ(t.Db("STOCK").records[0], Stock("gh", 11));
  EXPECT_FALSE(DbClose(p, "NO_DB"));
}

TEST_F(DatabaseCloseTest, CloseWithoutTheDataFileKeepsTheRecords) {
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  std::filesystem::remove(t.File("STOCK.DBS"));
  EXPECT_FALSE(DbClose(p, "STOCK"));
  EXPECT_FALSE(std::filesystem::exists(t.File("STOCK.DBS")));  // never created
  EXPECT_EQ(t.Db("STOCK").record_count, 3);
  EXPECT_EQ(t.Db("STOCK").open_flag, 1);

  // Once the file is back, the same records are written.
  t.Write("STOCK.DBS", "");
  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored);
}

TEST_F(DatabaseCloseTest, AWriteErrorLeavesTheOldFileAndTheRecordsInMemory) {
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  Add(p, "gh", 11);
  bool closed = true;
  {
    // Room for one and a half records: the new file breaks off mid-write.
    FileSizeLimit limit(15);
    ASSERT_TRUE(limit.active());
    closed = DbClose(p, "STOCK");
  }
  EXPECT_FALSE(closed);
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored);
  EXPECT_EQ(DirEntries(), kFiles);  // the broken new file is gone
  EXPECT_EQ(t.Db("STOCK").record_count, 4);
  EXPECT_EQ(t.Db("STOCK").open_flag, 1);

  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored + Stock("gh", 11));
}

// A close that cannot write says so by one box per data file and run (and
// by a line on standard error each time, which the player's own run shows).
TEST_F(DatabaseCloseTest, AFailedCloseIsSaidOnceByABox) {
  t.app.databases.push_back(MakeDatabase("OTHER", 10));
  t.Write("OTHER.REC", "NAME\nQTY\n\n");
  t.Write("OTHER.DBS", "");
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  ASSERT_TRUE(DbOpen(p, "OTHER"));
  Add(p, "gh", 11);
  ASSERT_TRUE(DbAdd(p, "OTHER", ""));
  {
    FileSizeLimit limit(5);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(DbClose(p, "STOCK"));
    EXPECT_FALSE(DbClose(p, "STOCK"));
    EXPECT_FALSE(DbClose(p, "OTHER"));
  }
  const std::vector<std::string> boxes{"not_saved_box \"Couldn't save STOCK.DBS: file too large\"",
                                       "not_saved_box \"Couldn't save OTHER.DBS: file too large\""};
  EXPECT_EQ(t.host.calls, boxes);
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored);
  EXPECT_EQ(t.Read("OTHER.DBS"), "");
  EXPECT_EQ(DirEntries(),
            (std::set<std::string>{"OTHER.DBS", "OTHER.REC", "STOCK.DBS", "STOCK.REC"}));
}

// What a close writes: nothing when nothing changed, only the new records
// when the others are still the file's, the whole file otherwise. Each way
// the file ends up holding exactly the records in memory.
TEST_F(DatabaseCloseTest, ACloseWritesOnlyWhatChanged) {
  struct Case {
    const char* label;
    std::function<void(Player&)> change;
    std::string after;
    bool same_file;  ///< written in place (or not at all), not replaced
  };
  const std::vector<Case> cases{
      {"nothing", [](Player&) {}, kStored, true},
      {"added", [&](Player& p) { Add(p, "gh", 11); }, kStored + Stock("gh", 11), true},
      {"updated",
       [&](Player& p) {
         t.Text("NAME").data = "zz";
         ASSERT_TRUE(DbUpdate(p, "STOCK", ""));
       },
       Stock("zz", 5) + Stock("de", 7) + Stock("f", 9), false},
      {"deleted last",
       [&](Player& p) {
         t.Int("QTY").value = 2;
         ASSERT_TRUE(DbDelete(p, "STOCK", "QTY"));
       },
       Stock("abc", 5) + Stock("de", 7), false},
      {"deleted all, then added",
       [&](Player& p) {
         ASSERT_TRUE(DbDeleteAll(p, "STOCK"));
         Add(p, "gh", 11);
       },
       Stock("gh", 11), false},
      {"file written by another meanwhile",
       [&](Player& p) {
         t.Write("STOCK.DBS", Stock("xy", 1));
         Add(p, "gh", 11);
       },
       kStored + Stock("gh", 11), false},
  };
  Player& p = t.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    t.Write("STOCK.DBS", kStored);
    struct stat st_before {};
    ASSERT_EQ(::stat(t.File("STOCK.DBS").c_str(), &st_before), 0);
    ASSERT_TRUE(DbOpen(p, "STOCK"));
    c.change(p);
    ASSERT_TRUE(DbClose(p, "STOCK"));
    EXPECT_EQ(t.Read("STOCK.DBS"), c.after);
    struct stat st_after {};
    ASSERT_EQ(::stat(t.File("STOCK.DBS").c_str(), &st_after), 0);
    EXPECT_EQ(st_after.st_ino == st_before.st_ino, c.same_file);
    EXPECT_EQ(DirEntries(), kFiles);
  }
}

// A data file that ends in part of a record is replaced whole: added
// records must start on a record's edge.
TEST_F(DatabaseCloseTest, AShortLastPartIsDroppedNotAppendedTo) {
  t.Write("STOCK.DBS", kStored + "xyz");
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  Add(p, "gh", 11);
  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored + Stock("gh", 11));
}

// An append that breaks off leaves the file as it was, not with part of a
// record at its end.
TEST_F(DatabaseCloseTest, AFailedAppendCutsTheFileBack) {
  Player& p = t.Start();
  ASSERT_TRUE(DbOpen(p, "STOCK"));
  Add(p, "gh", 11);
  Add(p, "ij", 13);
  {
    FileSizeLimit limit(kStored.size() + 15);  // room for one and a half records
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(DbClose(p, "STOCK"));
  }
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored);
  EXPECT_EQ(t.Db("STOCK").record_count, 5);
  ASSERT_TRUE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored + Stock("gh", 11) + Stock("ij", 13));
}

TEST_F(DatabaseCloseTest, ADatabaseMarkedOpenInTheApplicationFileStartsClosed) {
  t.app.databases[0].open_flag = 1;
  t.app.databases[0].record_count = 5;
  Player& p = t.Start();
  EXPECT_EQ(t.Db("STOCK").open_flag, 0);
  EXPECT_EQ(t.Db("STOCK").record_count, 0);
  EXPECT_FALSE(DbClose(p, "STOCK"));
  EXPECT_EQ(t.Read("STOCK.DBS"), kStored);
}

}  // namespace
}  // namespace korset
