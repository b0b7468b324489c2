// SPDX-License-Identifier: MIT
// Closing a database writes its data file; every way that can go wrong keeps
// both the stored records and the ones in memory.

#include <gtest/gtest.h>

#include <set>
#include <string>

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
