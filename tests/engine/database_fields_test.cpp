// SPDX-License-Identifier: MIT
// Field lists, the record layout they give, binding, and the encoding of
// fields at the edges of a record.

#include <gtest/gtest.h>

#include <string>

#include "database/record_codec.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "state/field_list.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;

// Each case writes the field list differently, and all of them must give the same record: TITLE in
// bytes 0 to 19, COUNT in 20 to 23. The label also ends the test's name, so it has to be unique
// and made of letters, digits and underscores.
struct LayoutCase {
  const char* label;
  std::string field_list;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.label;
}

class FieldListLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// A record is added from the variables and written by DbClose; the bytes of
// the data file show where each field went. The record has 8 bytes of room
// past the two fields, so a field read by mistake would show there.
TEST_P(FieldListLayoutTest, TextAtZeroIntegerAtTwenty) {
  PlayerInDir t("fields");
  // MEMO and PRICE exist as variables so that the cases naming them test the list's rules, not an
  // unknown name. If PRICE were read after the empty line, its 8 bytes would fill 24 to 31, where
  // zeros are expected.
  t.app.string_vars.push_back(MakeStringVar("MEMO", "memo"));
  t.app.text_vars.push_back(MakeTextVar("TITLE", 20, "hello"));
  // Four different bytes, so a field shifted by even one byte changes the file.
  t.app.int_vars.push_back(MakeIntVar("COUNT", 0x01020304));
  t.app.number_vars.push_back(MakeNumberVar("PRICE", 2.5));
  t.app.databases.push_back(MakeDatabase("SHOP", 32));
  t.Write("SHOP.REC", GetParam().field_list);
  // The data file has to exist beforehand, because DbClose refuses when it is missing.
  t.Write("SHOP.DBS", "");
  Player& p = t.Start();

  ASSERT_TRUE(DbOpen(p, "SHOP"));
  ASSERT_TRUE(DbAdd(p, "SHOP", ""));
  EXPECT_EQ(t.Db("SHOP").record_count, 1);
  ASSERT_TRUE(DbClose(p, "SHOP"));
  EXPECT_EQ(t.Read("SHOP.DBS"),
            TextBytes("hello", 20) + I32Bytes(0x01020304) + std::string(8, '\0'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldListLayoutTest,
    ::testing::Values(LayoutCase{"two_lines_and_empty_line", "TITLE\nCOUNT\n\n"},
                      LayoutCase{"unknown_name_takes_no_room", "TITLE\nNOPE\nCOUNT\n\n"},
                      LayoutCase{"string_variable_is_no_field", "TITLE\nMEMO\nCOUNT\n\n"},
                      LayoutCase{"no_final_empty_line", "TITLE\nCOUNT\n"},
                      LayoutCase{"no_final_line_feed", "TITLE\nCOUNT"},
                      LayoutCase{"names_after_empty_line_unread", "TITLE\nCOUNT\n\nPRICE\n"}),
    [](const ::testing::TestParamInfo<LayoutCase>& tp) { return std::string(tp.param.label); });

TEST(FieldListTest, LeadingLineFeedOrMissingFileMeansNoFields) {
  // The null entry writes no field list file at all.
  for (const char* rec : std::initializer_list<const char*>{"\nTITLE\nCOUNT\n", nullptr}) {
    SCOPED_TRACE(rec ? "leading line feed" : "no field list");
    PlayerInDir t("fields");
    t.app.text_vars.push_back(MakeTextVar("TITLE", 20, "hello"));
    t.app.int_vars.push_back(MakeIntVar("COUNT", 3));
    t.app.databases.push_back(MakeDatabase("SHOP", 24));
    if (rec) t.Write("SHOP.REC", rec);
    t.Write("SHOP.DBS", TextBytes("stored", 20) + I32Bytes(9));
    Player& p = t.Start();

    // A list that starts with its empty line is read as an empty list, while a missing file gives
    // no value; the checks below are the same for both.
    EXPECT_EQ(ReadFieldList(p, "SHOP"),
              rec ? std::optional(std::vector<std::string>{}) : std::nullopt);
    EXPECT_EQ(t.Text("TITLE").database, "");
    // Opening still reads the records, but none can be shown or added.
    EXPECT_TRUE(DbOpen(p, "SHOP"));
    // The stored record holds "stored", so TITLE would have changed if opening had shown it.
    EXPECT_EQ(t.Text("TITLE").data, "hello");
    EXPECT_FALSE(DbAdd(p, "SHOP", ""));
    EXPECT_EQ(t.Db("SHOP").record_count, 1);
  }
}

TEST(FieldListTest, DataFileTailShorterThanARecordIsIgnored) {
  PlayerInDir t("fields");
  t.app.text_vars.push_back(MakeTextVar("TITLE", 20));
  t.app.int_vars.push_back(MakeIntVar("COUNT", 0));
  t.app.databases.push_back(MakeDatabase("SHOP", 24));
  t.Write("SHOP.REC", "TITLE\nCOUNT\n\n");
  std::string two = TextBytes("first", 20) + I32Bytes(1) + TextBytes("second", 20) + I32Bytes(2);
  // Two records of 24 bytes make 48; the last 2 bytes are no record.
  t.Write("SHOP.DBS", two + "xy");  // 50 bytes
  Player& p = t.Start();

  ASSERT_TRUE(DbOpen(p, "SHOP"));
  EXPECT_EQ(t.Db("SHOP").record_count, 2);
  ASSERT_TRUE(DbLast(p, "SHOP"));
  EXPECT_EQ(t.Text("TITLE").data, "second");
  EXPECT_EQ(t.Int("COUNT").value, 2);
  ASSERT_TRUE(DbClose(p, "SHOP"));
  // Nothing was changed in memory, yet the close still drops the tail, leaving 48 bytes.
  EXPECT_EQ(t.Read("SHOP.DBS"), two);
}

TEST(FieldListTest, EveryVariableOfAFieldNameIsBoundAndTheLaterDatabaseWins) {
  PlayerInDir t("bind");
  t.app.string_vars.push_back(MakeStringVar("SHARED", "s"));
  t.app.text_vars.push_back(MakeTextVar("SHARED", 8, "first"));
  t.app.text_vars.push_back(MakeTextVar("SHARED", 8, "second"));
  t.app.text_vars.push_back(MakeTextVar("ONLY_A", 8));
  t.app.int_vars.push_back(MakeIntVar("SHARED", 1));
  t.app.int_vars.push_back(MakeIntVar("ONLY_C", 1));
  t.app.number_vars.push_back(MakeNumberVar("SHARED", 1.0));
  t.app.databases.push_back(MakeDatabase("A", 16));
  t.app.databases.push_back(MakeDatabase("B", 8));
  // With no list, C binds nothing, so ONLY_C keeps an empty database name.
  t.app.databases.push_back(MakeDatabase("C", 4));  // no field list
  t.Write("A.REC", "SHARED\nONLY_A\n\n");
  t.Write("B.REC", "SHARED\n\n");
  t.Write("A.DBS", TextBytes("x", 8) + TextBytes("y", 8));
  Player& p = t.Start();

  const Application& app = p.app();
  // A string variable is bound by name too, although it takes no room in a record.
  EXPECT_EQ(app.string_vars[0].database, "B");
  EXPECT_EQ(app.text_vars[0].database, "B");
  EXPECT_EQ(app.text_vars[1].database, "B");
  EXPECT_EQ(app.text_vars[2].database, "A");
  EXPECT_EQ(app.int_vars[0].database, "B");
  EXPECT_EQ(app.int_vars[1].database, "");
  EXPECT_EQ(app.number_vars[0].database, "B");

  // Clearing a database's variables follows the binding: SHARED belongs to B.
  ASSERT_TRUE(DbOpen(p, "A"));
  // Reading goes by A's field list and not by the binding, so SHARED gets A's bytes although it
  // belongs to B.
  EXPECT_EQ(app.text_vars[0].data, "x");
  EXPECT_EQ(app.text_vars[2].data, "y");
  ASSERT_TRUE(DbDeleteAll(p, "A"));
  EXPECT_EQ(app.text_vars[0].data, "x");
  EXPECT_EQ(app.text_vars[2].data, "");
}

// Fields declared wider than the record: the record size rules.
class NarrowRecordTest : public ::testing::Test {
 protected:
  // The player is not started here, so that a test can still add its own database first.
  void SetUp() override {
    t.app.text_vars.push_back(MakeTextVar("T", 20, "abcdefghijklmnop"));
    t.app.text_vars.push_back(MakeTextVar("EMPTY", 0));
    t.app.int_vars.push_back(MakeIntVar("I", 0x04030201));
    t.app.number_vars.push_back(MakeNumberVar("N", 1.5));
  }
  PlayerInDir t{"codec"};
};

TEST_F(NarrowRecordTest, EncodingNeverWritesPastTheRecord) {
  Player& p = t.Start();
  std::string record(10, '\0');
  // The result is the offset after the field at its declared width, not the count of bytes
  // written: 20, though only 10 fit.
  EXPECT_EQ(EncodeField(p, "T", record, 0), 20u);
  EXPECT_EQ(record, "abcdefghij");
  record.assign(10, '\0');
  EXPECT_EQ(EncodeField(p, "I", record, 8), 12u);
  // The low byte goes first, so 0x04030201 leaves 01 and 02 in bytes 8 and 9, and the other two
  // are cut off.
  EXPECT_EQ(record, std::string(8, '\0') + "\x01\x02");
  record.assign(10, '\0');
  EXPECT_EQ(EncodeField(p, "N", record, 6), 14u);
  EXPECT_EQ(record, std::string(6, '\0') + F64Bytes(1.5).substr(0, 4));
  // A field that starts past the end writes nothing but still moves the offset on, from 20 to 24.
  EXPECT_EQ(EncodeField(p, "I", record, 20), 24u);
  // An unknown name or a field of width zero leaves the offset as it was, so the next field starts
  // in the same place.
  EXPECT_EQ(EncodeField(p, "NOPE", record, 3), 3u);
  EXPECT_EQ(EncodeField(p, "EMPTY", record, 3), 3u);
  EXPECT_EQ(record.size(), 10u);
}

TEST_F(NarrowRecordTest, DecodingReadsZerosPastTheRecord) {
  Player& p = t.Start();
  const std::string record = "abcdefgh\x05\x06";
  EXPECT_EQ(DecodeField(p, "T", record, 0), 20u);
  EXPECT_EQ(t.Text("T").data, "abcdefgh\x05\x06");
  EXPECT_EQ(DecodeField(p, "I", record, 8), 12u);
  // Bytes 8 and 9 give 05 and 06, and the two missing high bytes count as zero, which makes
  // 0x0605.
  EXPECT_EQ(t.Int("I").value, 0x0605);
  EXPECT_EQ(DecodeField(p, "N", record, 20), 28u);
  // All 8 bytes lie past the record, so the earlier 1.5 is replaced by zero and not kept.
  EXPECT_EQ(t.Number("N").value, 0.0);
  EXPECT_EQ(DecodeField(p, "EMPTY", record, 3), 3u);
  EXPECT_EQ(DecodeField(p, "NOPE", record, 3), 3u);
}

TEST_F(NarrowRecordTest, DataFileRecordsKeepTheRecordSize) {
  t.app.databases.push_back(MakeDatabase("D", 6));
  t.Write("D.REC", "T\nI\n\n");
  t.Write("D.DBS", "uvwxyz");
  Player& p = t.Start();

  ASSERT_TRUE(DbOpen(p, "D"));
  EXPECT_EQ(t.Text("T").data, "uvwxyz");
  EXPECT_EQ(t.Int("I").value, 0);
  t.Text("T").data = "abcdefgh";
  ASSERT_TRUE(DbAdd(p, "D", ""));
  ASSERT_TRUE(DbClose(p, "D"));
  // The added record is cut to "abcdef" and follows the stored one directly, so the file stays a
  // multiple of 6 bytes.
  EXPECT_EQ(t.Read("D.DBS"), "uvwxyzabcdef");
}

}  // namespace
}  // namespace korset
