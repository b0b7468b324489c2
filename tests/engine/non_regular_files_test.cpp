// SPDX-License-Identifier: MIT
// Every file the player reads may be a named pipe or a device: reading one
// must never wait for a writer, and the file counts as missing. A file that
// is read whole may also be far larger than its kind ever is: it counts as
// unreadable, and nothing of it is read.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "actions/app_ops.h"
#include "actions/text_file_ops.h"
#include "appfile/app_file.h"
#include "appfile/control_kinds.h"
#include "appfile/limits.h"
#include "appfile/startup_settings.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "images/animation_list.h"
#include "images/bitmap_file.h"
#include "platform/safe_file.h"
#include "state/field_list.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;
using namespace std::chrono_literals;

struct Case {
  const char* name;
  const char* file;  ///< the file of the application directory made a pipe, or grown
  /// Starts the player and reads the file the way the player does; true
  /// when the read was refused as it must be.
  std::function<bool(PlayerInDir&)> refused;
  /// For a file read whole: the most its reader takes.
  std::uint64_t limit = 0;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// A read blocked on the pipe is released by opening and closing its write
// end, so that a regression fails the test instead of hanging it.
bool RefusedWithoutBlocking(const Case& c, PlayerInDir& t) {
  std::filesystem::path fifo = t.File(c.file);
  auto run = std::async(std::launch::async, [&] { return c.refused(t); });
  if (run.wait_for(5s) == std::future_status::timeout) {
    ADD_FAILURE() << "reading " << c.file << " waits for a writer";
    while (run.wait_for(10ms) == std::future_status::timeout) {
      int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  return run.get();
}

const Case kCases[] = {
    {"StartupSettings", "SS01.INI",
     [](PlayerInDir& t) { return !LocateApplicationFile(t.dir.path(), Codec()).found(); },
     limits::kMaxStartupSettingsFile},
    {"ApplicationFile", "APP.DAT",
     [](PlayerInDir& t) {
       ApplicationLocation at = LocateApplicationFile(t.dir.path(), Codec());
       if (!at.found()) return false;
       Application app;
       std::optional<EngineError> r = LoadApplicationFile(at.app_file, app);
       return r && r->error_id == kErrorReadDataFile;
     }},
    {"ItemFile", "items.txt",
     [](PlayerInDir& t) {
       t.Start();
       MemoryControlWindow& list = t.Attach("LIST");
       list.items = {"kept"};
       LoadItemFile(t.player(), "LIST", "FILE");
       return list.items == std::vector<std::string>{"kept"};
     },
     limits::kMaxItemFile},
    {"EditFile", "edit.txt",
     [](PlayerInDir& t) {
       t.Start();
       t.Text("FILE").data = t.File("edit.txt").string();
       t.Attach("EDIT");
       LoadEditFile(t.player(), "EDIT", "FILE");
       return t.host.message_boxes.size() == 1 && t.host.message_boxes[0].text == kErrorOpeningFile;
     },
     limits::kMaxEditFile},
    {"FieldList", "STOCK.REC",
     [](PlayerInDir& t) {
       Player& p = t.Start();  // binds the fields of every database
       return !ReadFieldList(p, "STOCK") && t.Int("QTY").database.empty();
     },
     limits::kMaxFieldListFile},
    {"DataFile", "STOCK.DBS", [](PlayerInDir& t) { return !DbOpen(t.Start(), "STOCK"); },
     limits::kMaxDatabaseFile},
    {"Bitmap", "PIC.BMP",
     [](PlayerInDir& t) { return !ReadBitmapFile(t.File("PIC.BMP")).has_value(); }},
    {"AnimationList", "FILM.ANM",
     [](PlayerInDir& t) { return !LoadAnimationList(t.File("FILM.ANM")).has_value(); },
     limits::kMaxAnimationListFile},
    {"WaveFile", "DING.WAV",
     [](PlayerInDir& t) {
       PlayWave(t.Start(), "N", "DING.WAV");
       return t.host.calls.empty();
     }},
};

// An application that reads each of the files above.
void WriteApplication(PlayerInDir& t) {
  t.app.text_vars.push_back(MakeTextVar("FILE", 255, "items.txt"));
  t.app.int_vars.push_back(MakeIntVar("QTY", 0, 3));
  t.app.databases.push_back(MakeDatabase("STOCK", 4));
  t.app.controls.push_back(MakeControl("LIST"));
  t.app.controls.back().kind = static_cast<std::int32_t>(ControlKind::ListBox);
  t.app.controls.push_back(MakeControl("EDIT"));
  t.Write("SS01.INI", "Data=APP.DAT\r\n");
  t.Write("STOCK.REC", "QTY\n\n");
  t.Write("STOCK.DBS", I32Bytes(5));
}

class NonRegularFiles : public ::testing::TestWithParam<Case> {};

TEST_P(NonRegularFiles, APipeReadsAsAMissingFileAtOnce) {
  const Case& c = GetParam();
  PlayerInDir t("fifo");
  WriteApplication(t);
  std::filesystem::remove(t.File(c.file));
  ASSERT_EQ(::mkfifo(t.File(c.file).c_str(), 0600), 0);
  EXPECT_TRUE(RefusedWithoutBlocking(c, t));
}

INSTANTIATE_TEST_SUITE_P(EveryReader, NonRegularFiles, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

std::vector<Case> ReadWhole() {
  std::vector<Case> cases;
  for (const Case& c : kCases)
    if (c.limit != 0) cases.push_back(c);
  return cases;
}

class OversizedFiles : public ::testing::TestWithParam<Case> {};

// The file keeps what it held and grows by a hole, which takes no disk.
TEST_P(OversizedFiles, AFileBeyondItsKindsLimitReadsAsUnreadable) {
  const Case& c = GetParam();
  for (std::uint64_t size : {c.limit + 1, std::uint64_t{8} << 30}) {
    SCOPED_TRACE(size);
    PlayerInDir t("oversized");
    WriteApplication(t);
    if (!std::filesystem::exists(t.File(c.file))) t.Write(c.file, "A\r\n");
    std::filesystem::resize_file(t.File(c.file), size);
    EXPECT_TRUE(c.refused(t));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, OversizedFiles, ::testing::ValuesIn(ReadWhole()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ReadableFile, RefusesFoldersAndDevicesAndReadsRegularFiles) {
  TempDir dir("readable");
  std::string bytes;
  constexpr std::uint64_t kLimit = 1 << 20;
  EXPECT_FALSE(ReadWholeFile(dir.path(), bytes, kLimit));
  EXPECT_FALSE(ReadWholeFile("/dev/zero", bytes, kLimit));  // would never end
  EXPECT_FALSE(ReadWholeFile(dir.path() / "missing", bytes, kLimit));
  ASSERT_TRUE(ReadWholeFile(dir.Write("a.txt", std::string("x\0y", 3)), bytes, kLimit));
  EXPECT_EQ(bytes, std::string("x\0y", 3));
  EXPECT_TRUE(IsNonRegularFile("/dev/null"));
  EXPECT_FALSE(IsNonRegularFile(dir.path() / "a.txt"));
  EXPECT_FALSE(IsNonRegularFile(dir.path() / "missing"));
}

TEST(ReadableFile, ReadsAWholeFileOfAtMostTheLimit) {
  TempDir dir("readable");
  const std::filesystem::path file = dir.Write("a.txt", "0123456789");
  std::string bytes = "left over";
  ASSERT_TRUE(ReadWholeFile(file, bytes, 10));
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_FALSE(ReadWholeFile(file, bytes, 9));
  EXPECT_EQ(bytes, "");
  // Larger than memory, and larger than any block it is read in.
  std::filesystem::resize_file(file, std::uint64_t{8} << 30);
  EXPECT_FALSE(ReadWholeFile(file, bytes, std::uint64_t{1} << 30));
  std::filesystem::resize_file(file, 200000);
  ASSERT_TRUE(ReadWholeFile(file, bytes, 200000));
  EXPECT_EQ(bytes.size(), 200000u);
  EXPECT_EQ(bytes.substr(0, 10), "0123456789");
}

}  // namespace
}  // namespace korset
