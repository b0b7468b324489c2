// SPDX-License-Identifier: MIT
// Sizes taken from files cannot make the player allocate without bound, and
// memory running out ends the action run with error 3, not the player.

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "actions/dispatcher.h"
#include "actions/text_file_ops.h"
#include "appfile/app_file.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"
#include "support/resident_memory.h"

namespace korset {
namespace {

using namespace korset::testing;
using Lines = std::vector<std::string>;

TEST(MemoryLimits, ADatabaseOfHugeRecordsIsTreatedAsAbsent) {
  PlayerInDir t("hugerecords");
  t.app.int_vars.push_back(MakeIntVar("QTY", 7, 3));
  t.app.int_vars.push_back(MakeIntVar("N", 0));
  t.app.databases.push_back(MakeDatabase("BIG", 0x7FFFFFFF));
  t.app.databases.push_back(MakeDatabase("EDGE", kMaxRecordSize));
  t.Write("BIG.REC", "QTY\n\n");
  t.Write("BIG.DBS", I32Bytes(5));
  t.Write("EDGE.REC", "QTY\n\n");
  t.Write("EDGE.DBS", "");
  Player& p = t.Start();
  // Each of these would build or copy a record of 2 GiB.
  EXPECT_FALSE(DbOpen(p, "BIG"));
  EXPECT_FALSE(DbAdd(p, "BIG", ""));
  EXPECT_FALSE(DbUpdate(p, "BIG", ""));
  EXPECT_FALSE(DbClose(p, "BIG"));
  EXPECT_TRUE(t.Db("BIG").records.empty());
  // The limit itself is a size records may have.
  ASSERT_TRUE(DbOpen(p, "EDGE"));
  ASSERT_TRUE(DbAdd(p, "EDGE", ""));
  ASSERT_EQ(t.Db("EDGE").records.size(), 1u);
  EXPECT_EQ(t.Db("EDGE").records[0].size(), static_cast<std::size_t>(kMaxRecordSize));
}

TEST(MemoryLimits, RunningOutOfMemoryEndsTheRunWithErrorThree) {
  PlayerInDir t("nomemory");
  t.app.actions = {MakeAction("GO", 145, "N", "", "A.WAV"), MakeAction("GO", 145, "N", "", "B.WAV"),
                   MakeAction("NEXT", 145, "N", "", "C.WAV")};
  Player& p = t.Start();
  bool fail = true;
  t.host.on_call = [&](const std::string& line) {
    if (fail && line.starts_with("play_wave")) throw std::bad_alloc();
  };
  RunActions(p, "GO");
  fail = false;
  RunActions(p, "NEXT");  // and the player goes on
  std::string dir = t.dir.path().generic_string();
  EXPECT_EQ(t.host.calls, (Lines{"play_wave " + dir + "/A.WAV once",
                                 "error_box " + std::to_string(kErrorAllocateMemory),
                                 "play_wave " + dir + "/C.WAV once"}));
}

// A database of many small records costs about its file's size in memory,
// not a string or a node per record.
TEST(MemoryLimits, ADatabaseIsHeldInAboutTheSizeOfItsFile) {
  PlayerInDir t("dbmemory");
  t.app.int_vars.push_back(MakeIntVar("QTY", 0, 3));
  t.app.databases.push_back(MakeDatabase("MANY", 4));
  t.Write("MANY.REC", "QTY\n\n");
  constexpr std::size_t kRecords = std::size_t{16} << 20;  // 64 MiB of records
  {
    std::string data(kRecords * 4, '\1');
    t.Write("MANY.DBS", data);
  }
  Player& p = t.Start();
  const std::size_t before = ResidentBytes();
  ASSERT_TRUE(DbOpen(p, "MANY"));
  const std::size_t held = GrownSince(before);
  EXPECT_EQ(t.Db("MANY").record_count, static_cast<std::int32_t>(kRecords));
  // The file's bytes and a little more; a string per record would be 32
  // bytes each, 512 MiB.
  EXPECT_LT(held, kRecords * 4 + kRecords * 4 / 4) << held / (1 << 20) << " MiB";
  ASSERT_TRUE(DbClose(p, "MANY"));
}

// An item file of millions of short or empty lines is held in its bytes and
// one number per line, not a string per line.
TEST(MemoryLimits, AnItemFileIsHeldInAFewBytesPerLine) {
  TempDir dir("itemmemory");
  constexpr std::size_t kLines = std::size_t{8} << 20;
  for (const std::string line : {"ab\r\n", "\r\n"}) {
    SCOPED_TRACE(line.size());
    std::filesystem::path file;
    {
      std::string bytes;
      bytes.reserve(kLines * line.size());
      for (std::size_t i = 0; i < kLines; ++i) bytes += line;
      file = dir.Write("items.txt", bytes);
    }
    const std::size_t before = ResidentBytes();
    std::optional<ItemLines> lines = ReadItemFile(file);
    const std::size_t held = GrownSince(before);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), kLines);
    EXPECT_EQ((*lines)[kLines - 1], line.substr(0, line.size() - 2));
    // The file is read whole first, then its text and 8 bytes a line are
    // held. A string per line would be 32 bytes each, 256 MiB.
    EXPECT_LT(held, 2 * kLines * line.size() + kLines * 12) << held / (1 << 20) << " MiB";
  }
}

}  // namespace
}  // namespace korset
