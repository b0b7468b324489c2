// SPDX-License-Identifier: MIT
// Framing of the application file, read from small files built byte by byte
// in the tests (offsets written out here, independent of the field tables).

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>

#include "appfile/app_file.h"
#include "support/sample_app.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// Section positions in file order.
constexpr int kMenuItems = 0;
constexpr int kStringVars = 1;
constexpr int kTextVars = 2;
constexpr int kIntVars = 3;
// Positions 4 and 7 to 10 have no constant because no test here fills those sections. The numbers
// index both FileBuilder::sections and extras.empty_counts.
constexpr int kDatabases = 5;
constexpr int kMessageBoxes = 6;
constexpr int kControls = 11;
constexpr int kActions = 12;

// Four bytes, lowest first: 400 is 0x190 and gives 90 01 00 00. Going through an unsigned value
// makes negative input come out as two's complement, so -5 gives FB FF FF FF.
std::string Le(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
          static_cast<char>(u >> 24)};
}

/// A zero-filled record image with values poked in at given offsets.
class Image {
 public:
  // The size given here is the record's size in the file. The setters overwrite in place, so
  // offset plus length must stay within it; a write past the end would lengthen the record and
  // shift whatever follows.
  explicit Image(std::size_t size) : bytes_(size, '\0') {}
  Image& I32(std::size_t offset, std::int32_t v) {
    bytes_.replace(offset, 4, Le(v));
    return *this;
  }
  // Writes no terminator. The zero fill supplies it, as long as the text is shorter than its
  // field.
  Image& Text(std::size_t offset, std::string_view s) {
    bytes_.replace(offset, s.size(), s);
    return *this;
  }
  Image& Fill(std::size_t offset, std::size_t n, char c) {
    bytes_.replace(offset, n, std::string(n, c));
    return *this;
  }
  // Implicit, so that a chain of setters can be returned or passed where a string is wanted. It
  // copies the bytes, which therefore outlive the temporary Image.
  operator std::string() const { return bytes_; }

 private:
  std::string bytes_;
};

// Only the fixed 64-byte record. The text block of `size` bytes, terminator counted, is appended
// by the caller; leaving it out or shortening it makes a damaged file.
std::string StringVar(std::string_view name, std::int32_t size) {
  return Image(64).Text(0, name).I32(24, size);
}
// The block after this record has `length` bytes, not `capacity`; the two are separate so that
// tests can make them disagree.
std::string TextVar(std::string_view name, std::int32_t capacity, std::int32_t length) {
  return Image(80).Text(0, name).I32(24, capacity).I32(28, length);
}
std::string IntVar(std::string_view name, std::int32_t value) {
  return Image(68).Text(0, name).I32(28, value);
}
std::string MessageBox(std::string_view name) {
  return Image(76).Text(0, name).I32(64, 3);
}
// The loader does not take over id_in_file, so any number will do here.
std::string Control(std::string_view name, std::int32_t id_in_file) {
  return Image(472).Text(0, name).I32(452, id_in_file);
}
std::string Action(std::string_view name) {
  return Image(128).Text(0, name).I32(24, 7);
}

/// A whole file: header, thirteen sections (empty unless set) and the value
/// between the sixth and the seventh.
struct FileBuilder {
  std::string header = std::string(AppHeader::kSize, '\0');
  std::array<std::string, kSectionCount> sections;
  std::string after_databases = Le(0);
  std::string trailing;

  // Starts every section as a bare count of zero, so a test sets only the sections it is about and
  // Build() still gives a complete file.
  FileBuilder() { sections.fill(Le(0)); }
  // Replaces the section, and does not compare `count` with `body`. That allows a count of -5 with
  // no records as well as a matching one.
  FileBuilder& Section(int index, std::int32_t count, std::string body = {}) {
    sections[static_cast<std::size_t>(index)] = Le(count) + body;
    return *this;
  }
  std::string Build() const {
    std::string out = header;
    for (int i = 0; i < kSectionCount; ++i) {
      // The extra value goes out just before section 6, that is, after databases (5). It belongs
      // to no section and is written even when both neighbours are empty.
      if (i == kMessageBoxes) out += after_databases;
      out += sections[static_cast<std::size_t>(i)];
    }
    return out + trailing;
  }
};

std::optional<EngineError> Load(const std::string& bytes, Application& app, bool keep_raw = false) {
  return LoadApplicationBytes(bytes, app, {.keep_raw = keep_raw});
}

TEST(AppFileReader, EmptyFileOfZeroCountsLoads) {
  Application app;
  std::string bytes = FileBuilder().Build();
  // Fourteen values of four bytes are the thirteen counts and the one after databases: 352 + 56 =
  // 408 bytes.
  ASSERT_EQ(bytes.size(), 352u + 14 * 4);
  std::optional<EngineError> r = Load(bytes, app);
  ASSERT_FALSE(r) << r->Detail();
  EXPECT_EQ(app, Application{});
}

TEST(AppFileReader, CountOfZeroOrLessReadsNoFurtherBytes) {
  for (std::int32_t count : {0, -5, INT_MIN}) {
    SCOPED_TRACE(count);
    // Any byte consumed after the empty sections would shift the records
    // that follow them.
    FileBuilder f;
    f.Section(kMenuItems, count).Section(kStringVars, count).Section(kTextVars, count);
    f.Section(kIntVars, 1, IntVar("after", 42));
    Application app;
    std::optional<EngineError> r = Load(f.Build(), app);
    ASSERT_FALSE(r) << r->Detail();
    EXPECT_TRUE(app.menu_items.empty());
    EXPECT_TRUE(app.string_vars.empty());
    ASSERT_EQ(app.int_vars.size(), 1u);
    EXPECT_EQ(app.int_vars[0].name, "after");
    EXPECT_EQ(app.int_vars[0].value, 42);
    // The count itself is kept as it stood in the file, so -5 is remembered as -5 and not as 0.
    EXPECT_EQ(app.extras.empty_counts[kStringVars], count);
  }
}

TEST(AppFileReader, BlocksFollowTheirVariables) {
  FileBuilder f;
  // size 6: five characters and the terminator, then the next record.
  f.Section(kStringVars, 2,
            StringVar("greeting", 6) + std::string("hello\0", 6) + StringVar("next", 2) +
                std::string("x\0", 2));
  // capacity 10, length 4: four bytes follow, not eleven.
  f.Section(kTextVars, 2,
            TextVar("short", 10, 4) + std::string("abc\0", 4) + TextVar("empty", 5, 0));
  f.Section(kIntVars, 1, IntVar("sentinel", -9));
  Application app;
  std::optional<EngineError> r = Load(f.Build(), app);
  ASSERT_FALSE(r) << r->Detail();
  ASSERT_EQ(app.string_vars.size(), 2u);
  EXPECT_EQ(app.string_vars[0].data, "hello");
  // The size stays as stored, terminator included, while the data holds only the five characters
  // before it.
  EXPECT_EQ(app.string_vars[0].size, 6);
  EXPECT_EQ(app.string_vars[1].name, "next");
  EXPECT_EQ(app.string_vars[1].data, "x");
  ASSERT_EQ(app.text_vars.size(), 2u);
  EXPECT_EQ(app.text_vars[0].data, "abc");
  EXPECT_EQ(app.text_vars[0].capacity, 10);
  EXPECT_EQ(app.text_vars[1].name, "empty");
  EXPECT_EQ(app.text_vars[1].data, "");
  ASSERT_EQ(app.int_vars.size(), 1u);
  EXPECT_EQ(app.int_vars[0].value, -9);
}

// The message box behind the value is the proof: were the value taken for a count, 1 would make
// the reader swallow bytes of the next section, and the box would not be found intact.
TEST(AppFileReader, ValueAfterDatabasesIsSkippedWhateverItHolds) {
  for (std::int32_t v : {0, 1, -1, INT_MAX, 0x4D42}) {
    SCOPED_TRACE(v);
    FileBuilder f;
    f.after_databases = Le(v);
    f.Section(kDatabases, 1, Image(56).Text(0, "db").I32(24, 12));
    f.Section(kMessageBoxes, 1, MessageBox("box"));
    Application app;
    std::optional<EngineError> r = Load(f.Build(), app);
    ASSERT_FALSE(r) << r->Detail();
    ASSERT_EQ(app.databases.size(), 1u);
    ASSERT_EQ(app.message_boxes.size(), 1u);
    EXPECT_EQ(app.message_boxes[0].name, "box");
    EXPECT_EQ(app.message_boxes[0].icon, 3);
    EXPECT_EQ(app.after_databases, v);
  }
}

TEST(AppFileReader, ControlsAreNumberedInFileOrder) {
  FileBuilder f;
  // The stored numbers 77, -4 and 0 are out of order, negative and zero, so ids of 1, 2 and 3 can
  // only come from the position in the file.
  f.Section(kControls, 3, Control("a", 77) + Control("b", -4) + Control("c", 0));
  Application app;
  std::optional<EngineError> r = Load(f.Build(), app);
  ASSERT_FALSE(r) << r->Detail();
  ASSERT_EQ(app.controls.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(app.controls[static_cast<std::size_t>(i)].id, i + 1);
  EXPECT_EQ(app.controls[1].name, "b");
}

TEST(AppFileReader, LinkWordsAndSlotsDoNotReachTheRecords) {
  // Gives the same file each time except for the filled ranges: the last eight bytes of each
  // record, and in the control also the eight at offset 344.
  auto build = [](char junk) {
    FileBuilder f;
    f.Section(kMenuItems, 1, Image(276).Text(0, "File").Text(52, "open").Fill(268, 8, junk));
    f.Section(kIntVars, 1, Image(68).Text(0, "n").I32(28, 5).Fill(60, 8, junk));
    f.Section(kControls, 1,
              Image(472).Text(0, "c").I32(44, 3).Fill(344, 8, junk).Fill(464, 8, junk));
    f.Section(kActions, 1, Image(128).Text(0, "go").I32(24, 9).Fill(120, 8, junk));
    return f.Build();
  };
  Application clean, dirty;
  ASSERT_EQ(Load(build('\0'), clean), std::nullopt);
  ASSERT_EQ(Load(build('\xA5'), dirty), std::nullopt);
  EXPECT_EQ(dirty, clean);
  // Checks fields outside the filled ranges, so that the equality above cannot come from two
  // applications that both lost their records.
  EXPECT_EQ(dirty.menu_items.at(0).item_name, "open");
  EXPECT_EQ(dirty.actions.at(0).kind, 9);
}

TEST(AppFileReader, LookupsFindTheFirstOfTwoEqualNames) {
  FileBuilder f;
  f.Section(kIntVars, 3, IntVar("dup", 1) + IntVar("Dup", 2) + IntVar("dup", 3));
  f.Section(kActions, 2, Action("x") + Action("x"));
  Application app;
  ASSERT_EQ(Load(f.Build(), app), std::nullopt);
  ASSERT_NE(FindByName(app.int_vars, "dup"), nullptr);
  EXPECT_EQ(FindByName(app.int_vars, "dup")->value, 1);
  EXPECT_EQ(FindByName(app.int_vars, "Dup")->value, 2);  // names compare case-sensitively
  // The beginning of a name is not a match.
  EXPECT_EQ(FindByName(app.int_vars, "du"), nullptr);
  // The two actions are alike in every field, so only the address tells which was found.
  EXPECT_EQ(FindByName(app.actions, "x"), &app.actions[0]);
}

TEST(AppFileReader, BytesAfterTheLastSectionAreIgnored) {
  FileBuilder f;
  f.Section(kActions, 1, Action("last"));
  // The length is given because the text contains zeros, where a plain literal would end: 4 + 7 =
  // 11 bytes. The first four look like a count of 3, which must not start another section.
  f.trailing = std::string("\x03\0\0\0garbage", 11);
  Application plain, raw;
  ASSERT_EQ(Load(f.Build(), plain), std::nullopt);
  EXPECT_EQ(plain.actions.size(), 1u);
  EXPECT_EQ(plain.extras.trailing, "");
  ASSERT_EQ(Load(f.Build(), raw, true), std::nullopt);
  EXPECT_EQ(raw.extras.trailing, f.trailing);
  // With the raw bytes kept, encoding gives back the file byte for byte, trailing bytes included.
  EXPECT_EQ(EncodeApplicationFile(raw), f.Build());
}

TEST(AppFileReader, BlockWithoutTerminatorEndsAtItsLimit) {
  struct Case {
    std::int32_t capacity, length;
    std::string block, want;
  } cases[] = {
      {3, 4, "abcd", "abc"},  // length = capacity + 1, no terminator: cut at the capacity
      {10, 4, "wxyz", "wxyz"},
      {10, 4, std::string("ab\0z", 4), "ab"},
      {0, 1, "q", ""},
  };
  // The text is cut at the first of three limits: a zero byte, the block's length, or the
  // capacity. "ab\0z" gives "ab", "wxyz" with capacity 10 is whole, and "q" with capacity 0 gives
  // nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    FileBuilder f;
    // A string block with no terminator keeps all of its three bytes. The text section follows
    // directly, so it is found only if exactly those three were consumed.
    f.Section(kStringVars, 1, StringVar("s", 3) + "abc");
    f.Section(kTextVars, 1, TextVar("t", c.capacity, c.length) + c.block);
    Application app;
    std::optional<EngineError> r = Load(f.Build(), app);
    ASSERT_FALSE(r) << r->Detail();
    EXPECT_EQ(app.string_vars.at(0).data, "abc");
    EXPECT_EQ(app.text_vars.at(0).data, c.want);
  }
}

TEST(AppFileReader, BadFilesAreRefusedWithError2NamingThePlace) {
  const std::string kHeader(AppHeader::kSize, '\0');
  // The value after databases is added together with section 6. upto(6) therefore ends right
  // behind databases with that value missing, while upto(11) and upto(12) include it.
  auto upto = [&](int sections) {  // the header and the first `sections` sections, empty
    std::string s = kHeader;
    for (int i = 0; i < sections; ++i) s += (i == kMessageBoxes ? Le(0) : "") + Le(0);
    return s;
  };
  // Where a size or length is itself wrong, 400 zero bytes follow, so the refusal cannot be put
  // down to missing data: capacity 3 allows a length of at most 4, and 5 is refused. The cut cases
  // are the reverse, with valid values and too few bytes, such as 275 of a menu item's 276. The
  // INT_MAX cases claim far more than the file holds.
  struct Case {
    const char* what;
    std::string bytes;
    std::string place;  ///< must appear in the message
  } cases[] = {
      {"empty file", "", "menu_items count"},
      {"file ends inside the header", std::string(100, 'x'), "menu_items count"},
      {"count cut short", upto(3) + "\x01\x00", "int_vars count"},
      {"value after databases missing", upto(6), "after section databases"},
      {"last count missing", upto(12), "actions count"},
      {"record cut short", upto(0) + Le(1) + std::string(275, '\0'), "menu_items"},
      {"second record cut short",
       upto(1) + Le(2) + StringVar("a", 6) + std::string(6, 'z') + std::string(60, '\0'),
       "string_vars record 2"},
      {"string block cut short", upto(1) + Le(1) + StringVar("a", 100) + std::string(10, 'z'),
       "string_vars record 1 text"},
      {"text block cut short", upto(2) + Le(1) + TextVar("t", 10, 8) + "abc",
       "text_vars record 1 text"},
      {"length above capacity + 1", upto(2) + Le(1) + TextVar("t", 3, 5) + std::string(400, '\0'),
       "text_vars record 1"},
      {"negative size", upto(1) + Le(1) + StringVar("a", -1) + std::string(400, '\0'),
       "string_vars record 1"},
      {"negative capacity", upto(2) + Le(1) + TextVar("t", -1, 0) + std::string(400, '\0'),
       "text_vars record 1"},
      {"negative length", upto(2) + Le(1) + TextVar("t", 10, -2) + std::string(400, '\0'),
       "text_vars record 1"},
      {"huge menu count", upto(0) + Le(INT_MAX) + std::string(600, '\0'), "menu_items"},
      {"huge string count", upto(1) + Le(INT_MAX) + StringVar("a", 0), "string_vars"},
      {"huge control count", upto(11) + Le(INT_MAX), "controls"},
      {"huge action count", upto(12) + Le(INT_MAX), "actions"},
      {"huge string size", upto(1) + Le(1) + StringVar("a", INT_MAX) + std::string(64, 'q'),
       "string_vars record 1 text"},
      {"huge text length", upto(2) + Le(1) + TextVar("t", INT_MAX, INT_MAX) + "abc",
       "text_vars record 1 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Application app;
    app.after_databases = 99;  // a failed load leaves nothing half-read behind
    std::optional<EngineError> r = Load(c.bytes, app);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error_id, kErrorReadDataFile);
    // Looks only for the place within the reason, so the rest of the wording may change without
    // breaking the test.
    EXPECT_NE(r->reason.find(c.place), std::string::npos) << r->reason;
    EXPECT_EQ(app, Application{});
  }
}

TEST(AppFileReader, EveryProperPrefixOfAFileIsRefused) {
  std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication({1, 2, 2}));
  // Stops one byte short of the full size, so the cuts fall in the header, in counts, in records
  // and in text blocks alike. This relies on the encoded sample having no trailing bytes, since a
  // cut among those would still load.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Application app;
    std::optional<EngineError> r = Load(bytes.substr(0, n), app);
    // ASSERT ends the test at the first prefix that loads, rather than reporting one failure per
    // length.
    ASSERT_TRUE(r) << "a prefix of " << n << " of " << bytes.size() << " bytes loaded";
    ASSERT_EQ(r->error_id, kErrorReadDataFile);
  }
  Application app;
  // The whole file loads, so the refusals above come from the cut and not from the sample.
  EXPECT_EQ(Load(bytes, app), std::nullopt);
}

TEST(AppFileReader, LoadsFromAFile) {
  testing::TempDir dir("appfile");
  Application sample = testing::MakeSampleApplication();
  std::filesystem::path path = dir.Write("demo.dat", EncodeApplicationFile(sample));
  Application app;
  std::optional<EngineError> r = LoadApplicationFile(path, app);
  ASSERT_FALSE(r) << r->Detail();
  EXPECT_EQ(app, sample);
}

TEST(AppFileReader, FileThatCannotBeOpenedGivesError2) {
  testing::TempDir dir("appfile");
  // The second path is the directory itself: it exists but is no file to read, and must give the
  // same error as a missing one.
  for (const std::filesystem::path& p : {dir.path() / "missing.dat", dir.path()}) {
    SCOPED_TRACE(p.string());
    Application app;
    std::optional<EngineError> r = LoadApplicationFile(p, app);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error_id, kErrorReadDataFile);
    // The path appears twice, once as the file the error is about and once within the reason.
    EXPECT_EQ(r->Detail(), p.string() + ": cannot open " + p.string());
  }
}

}  // namespace
}  // namespace korset
