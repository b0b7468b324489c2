// SPDX-License-Identifier: MIT
// Sizes taken from files cannot make the player allocate without bound, and
// memory running out ends the action run with error 3, not the player.

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "actions/dispatcher.h"
#include "appfile/app_file.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"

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

}  // namespace
}  // namespace korset
