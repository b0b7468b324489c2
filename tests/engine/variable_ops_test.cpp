// SPDX-License-Identifier: MIT
#include "actions/variable_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using korset::MemoryControlWindow;
using testing::MakeControl;
using testing::MakeIntVar;
using testing::MakeNumberVar;
using testing::MakeStringVar;
using testing::MakeTextVar;
using testing::RecordingHost;

// Checks copying, appending, arithmetic, conversion and comparison on an application's variables,
// which live in separate lists of strings, texts, integers and numbers and are found by name. A
// test fills an Application, passes it to Load, runs operations on the player and reads the
// variables back. Much of the checking concerns names that are missing, borne twice or present in
// several lists, because the operations do not all choose alike. The returned bool is not a plain
// success flag either: some operations return true though nothing was stored.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class VariableOps : public ::testing::Test {
 protected:
  // Replaces the player, so references taken from an earlier one are dead afterwards. The
  // accessors below need a loaded player. The directory need not exist, since these tests read no
  // files.
  void Load(Application app) { p = std::make_unique<Player>(std::move(app), "/nonexistent", host); }
  // The result of the lookup is dereferenced unchecked here and in the next two, so a test may
  // only ask for names it has put in the list.
  TextVarRec& Text(std::string_view name) { return *FindByName(p->app().text_vars, name); }
  IntVarRec& Int(std::string_view name) { return *FindByName(p->app().int_vars, name); }
  NumberVarRec& Number(std::string_view name) { return *FindByName(p->app().number_vars, name); }

  // Declared before the player that is built with it, so it is destroyed after the player.
  RecordingHost host;
  std::unique_ptr<Player> p;
};

// A capacity of 10 takes nine characters. Ten are refused as a whole, and so are a missing source
// and a missing destination, each with false and the old text kept.
TEST_F(VariableOps, CopyTextLeavesRoomForCapacityMinusOne) {
  Application app;
  app.string_vars = {MakeStringVar("NINE", "123456789"), MakeStringVar("TEN", "1234567890")};
  app.text_vars = {MakeTextVar("DEST", 10, "old")};
  Load(std::move(app));
  EXPECT_TRUE(CopyText(*p, "NINE", "DEST"));
  EXPECT_EQ(Text("DEST").data, "123456789");
  Text("DEST").data = "old";
  EXPECT_FALSE(CopyText(*p, "TEN", "DEST"));
  EXPECT_EQ(Text("DEST").data, "old");  // refused, not cut
  EXPECT_FALSE(CopyText(*p, "nobody", "DEST"));
  EXPECT_FALSE(CopyText(*p, "NINE", "nobody"));
  EXPECT_EQ(Text("DEST").data, "old");
}

TEST_F(VariableOps, AppendTextChecksTheSumAgainstCapacityMinusOne) {
  Application app;
  app.text_vars = {MakeTextVar("ONE", 10, "d"), MakeTextVar("TWO", 10, "de"),
                   MakeTextVar("DEST", 5, "abc")};
  Load(std::move(app));
  EXPECT_FALSE(AppendText(*p, "TWO", "DEST"));  // 5 > 4
  EXPECT_EQ(Text("DEST").data, "abc");
  // The limit applies to the joined length: 3 + 1 makes 4, which just fits into a capacity of 5.
  EXPECT_TRUE(AppendText(*p, "ONE", "DEST"));
  EXPECT_EQ(Text("DEST").data, "abcd");
  Text("DEST").data = "ab";
  // Source and destination are the same string here, so an append that read the source while
  // growing it could go wrong. The length check counts it twice, and 2 + 2 still fits.
  EXPECT_TRUE(AppendText(*p, "DEST", "DEST"));  // onto itself
  EXPECT_EQ(Text("DEST").data, "abab");
}

TEST_F(VariableOps, StringVariablesAreNeverADestination) {
  Application app;
  app.string_vars = {MakeStringVar("SRC", "x"), MakeStringVar("BOTH", "string")};
  app.text_vars = {MakeTextVar("BOTH", 20, "text"), MakeTextVar("SRC", 20, "text wins")};
  Load(std::move(app));
  // The text variable BOTH has room for the nine characters, yet the string variable of that name
  // makes both operations refuse. Sharing a name with a string is enough to block a destination.
  EXPECT_FALSE(CopyText(*p, "SRC", "BOTH"));
  EXPECT_FALSE(AppendText(*p, "SRC", "BOTH"));
  EXPECT_EQ(Text("BOTH").data, "text");
  EXPECT_EQ(p->app().string_vars[1].data, "string");
  // As a source, a text variable of the name overrides the string variable.
  p->app().text_vars.push_back(MakeTextVar("OUT", 20));
  EXPECT_TRUE(CopyText(*p, "SRC", "OUT"));
  EXPECT_EQ(Text("OUT").data, "text wins");
}

TEST_F(VariableOps, CopiesDoNotRefreshControls) {
  Application app;
  app.text_vars = {MakeTextVar("A", 20, "new"), MakeTextVar("B", 20, "old")};
  app.controls = {MakeControl("L", "B")};
  Load(std::move(app));
  MemoryControlWindow w;
  p->app().controls[0].window = &w;
  CopyText(*p, "A", "B");
  EXPECT_EQ(Text("B").data, "new");
  // The control shows B, but its window gets no call. Whoever copies a text has to refresh the
  // controls separately.
  EXPECT_TRUE(w.calls.empty());
}

// One row describes two destinations at once, an integer and a number that are both named D. A
// single Calculate changes both, each by its own rules, which is why every row has two expected
// values but one result.
struct ArithCase {
  const char* label;
  Arithmetic op;
  const char* source;  // TI (int), TN (number) or a missing name
  std::int32_t source_int;
  double source_number;
  std::int32_t int_dest;  // before and expected after
  std::int32_t int_after;
  double number_dest;
  double number_after;
  bool result;
};

// For an integer destination the source loses its fraction before the operation, not after it.
// Multiplying 3 by 2.9 gives 3 * 2 = 6 there, where truncating the product 8.7 would give 8. The
// number destination uses the full 2.9.
TEST_F(VariableOps, ArithmeticOnIntegerAndNumberDestinations) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A missing source counts as zero, so assigning it clears both destinations and dividing by it
  // returns false. Dividing by 0.5 returns true, but the integer sees a divisor of 0 and keeps its
  // 7. Integer results wrap at 32 bits: 65536 * 65536 is 2 to the power of 32, which leaves 0. A
  // number that no integer can hold, NaN included, becomes the smallest integer, so adding NaN to
  // 5 gives 5 + kMin.
  const ArithCase cases[] = {
      {"add number to int", Arithmetic::Add, "TN", 0, 2.7, 3, 5, 3.0, 5.7, true},
      {"add int to both", Arithmetic::Add, "TI", 4, 0, 3, 7, 0.5, 4.5, true},
      {"subtract", Arithmetic::Subtract, "TN", 0, 2.5, 3, 1, 3.0, 0.5, true},
      {"multiply truncates first", Arithmetic::Multiply, "TN", 0, 2.9, 3, 6, 3.0, 8.7, true},
      {"divide 7 by 2", Arithmetic::Divide, "TI", 2, 0, 7, 3, 7.0, 3.5, true},
      {"divide -7 by 2", Arithmetic::Divide, "TI", 2, 0, -7, -3, -7.0, -3.5, true},
      {"divide by a half", Arithmetic::Divide, "TN", 0, 0.5, 7, 7, 7.0, 14.0, true},
      {"divide by zero", Arithmetic::Divide, "TN", 0, 0.0, 7, 7, 7.0, 7.0, false},
      {"divide by int zero", Arithmetic::Divide, "TI", 0, 0, 7, 7, 7.0, 7.0, false},
      {"divide by nothing", Arithmetic::Divide, "nobody", 0, 0, 7, 7, 7.0, 7.0, false},
      {"assign", Arithmetic::Assign, "TN", 0, -3.99, 1, -3, 1.0, -3.99, true},
      {"assign nothing", Arithmetic::Assign, "nobody", 0, 0, 9, 0, 9.0, 0.0, true},
      {"add wraps", Arithmetic::Add, "TI", 1, 0, kMax, kMin, 0.0, 1.0, true},
      {"subtract wraps", Arithmetic::Subtract, "TI", 1, 0, kMin, kMax, 0.0, -1.0, true},
      {"multiply wraps", Arithmetic::Multiply, "TI", 65536, 0, 65536, 0, 1.0, 65536.0, true},
      {"smallest by -1", Arithmetic::Divide, "TI", -1, 0, kMin, kMin, 1.0, -1.0, true},
      {"huge number into int", Arithmetic::Assign, "TN", 0, 1e300, 5, kMin, 0.0, 1e300, true},
      {"nan into int", Arithmetic::Add, "TN", 0, nan, 5, 5 + kMin, 0.0, nan, true},
  };
  for (const ArithCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row gets its own application, so no result carries over into the next row.
    Application app;
    app.int_vars = {MakeIntVar("TI", c.source_int), MakeIntVar("D", c.int_dest)};
    app.number_vars = {MakeNumberVar("TN", c.source_number), MakeNumberVar("D", c.number_dest)};
    Load(std::move(app));
    EXPECT_EQ(Calculate(*p, c.op, c.source, "D"), c.result);
    EXPECT_EQ(Int("D").value, c.int_after);
    // NaN is unequal even to itself, so it needs its own check.
    if (std::isnan(c.number_after))
      EXPECT_TRUE(std::isnan(Number("D").value));
    else
      EXPECT_DOUBLE_EQ(Number("D").value, c.number_after);
  }
}

TEST_F(VariableOps, ArithmeticReadsTheLastSourceAndMissesDestinationsQuietly) {
  Application app;
  app.int_vars = {MakeIntVar("T", 100), MakeIntVar("T", 10), MakeIntVar("ONLY", 1)};
  app.number_vars = {MakeNumberVar("T", 2.0)};
  Load(std::move(app));
  // The number list is read after the integers, so it supplies T.
  EXPECT_TRUE(Calculate(*p, Arithmetic::Add, "T", "ONLY"));
  // 1 + 2, so neither the first T (100) nor the second (10) was used.
  EXPECT_EQ(Int("ONLY").value, 3);
  Application before = p->app();
  // A missing destination still returns true here, unlike in CopyText. Comparing the whole
  // application shows that nothing changed anywhere.
  EXPECT_TRUE(Calculate(*p, Arithmetic::Add, "T", "nobody"));
  EXPECT_TRUE(p->app() == before);
}

TEST_F(VariableOps, ANameBorneTwiceInAListStandsForTheLastOfIt) {
  Application app;
  app.text_vars = {MakeTextVar("SRC", 20, "first"), MakeTextVar("SRC", 20, "last"),
                   MakeTextVar("DEST", 20, "a"), MakeTextVar("DEST", 20, "b")};
  app.int_vars = {MakeIntVar("N", 1), MakeIntVar("N", 5), MakeIntVar("M", 9), MakeIntVar("M", 0)};
  Load(std::move(app));
  EXPECT_TRUE(CopyText(*p, "SRC", "DEST"));
  // Only the last DEST is written; the first keeps its text.
  EXPECT_EQ(p->app().text_vars[2].data, "a");
  EXPECT_EQ(p->app().text_vars[3].data, "last");
  EXPECT_TRUE(AppendText(*p, "SRC", "DEST"));
  EXPECT_EQ(p->app().text_vars[3].data, "lastlast");
  EXPECT_TRUE(CompareValues(*p, "N", "M", 1));  // 5 against 0
  // Reads the last N (5) and adds it to the last M (0), so the first M stays at 9.
  EXPECT_TRUE(Calculate(*p, Arithmetic::Add, "N", "M"));
  EXPECT_EQ(p->app().int_vars[2].value, 9);
  EXPECT_EQ(p->app().int_vars[3].value, 5);
}

TEST_F(VariableOps, NumberToTextFormatsWithABareDollarAndLeavesRoomForCapacityMinusTwo) {
  Application app;
  app.int_vars = {MakeIntVar("I", 42, 5, true), MakeIntVar("BOTH", 1)};
  app.number_vars = {MakeNumberVar("N", 3.14159, 6, 2, true, false),
                     MakeNumberVar("BOTH", 2.5, 0, 1)};
  app.text_vars = {MakeTextVar("DEST", 10, "old"), MakeTextVar("TINY", 5, "old")};
  Load(std::move(app));
  // TINY has a capacity of 5 and so takes three characters; "00042" and "$  3.14" are both too
  // long, and it keeps "old" although the call returns true. BOTH is an integer and a number, and
  // the number supplies the text. A missing source stores an empty text.
  const struct {
    const char* source;
    const char* dest;
    const char* stored;
  } cases[] = {
      {"I", "DEST", "00042"}, {"N", "DEST", "$  3.14"}, {"BOTH", "DEST", "2.5"},
      {"N", "TINY", "old"},   {"I", "TINY", "old"},     {"nobody", "DEST", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " into " + c.dest);
    Text("DEST").data = Text("TINY").data = "old";
    EXPECT_TRUE(NumberToText(*p, c.source, c.dest));
    EXPECT_EQ(Text(c.dest).data, c.stored);
  }
  // Without a destination the result is false, but the value has been formatted by then, so the
  // scratch text changes even when the call fails.
  EXPECT_FALSE(NumberToText(*p, "I", "nobody"));
  EXPECT_EQ(p->values().scratch, "00042");  // the text went through the scratch text

  // Capacity 10 takes at most eight characters.
  Int("I").value = 12345678;
  // Width 0 turns the padding off, so the length is that of the digits alone: eight fit and nine
  // are refused.
  Int("I").width = 0;
  EXPECT_TRUE(NumberToText(*p, "I", "DEST"));
  EXPECT_EQ(Text("DEST").data, "12345678");
  Int("I").value = 123456789;
  Text("DEST").data = "old";
  EXPECT_TRUE(NumberToText(*p, "I", "DEST"));
  EXPECT_EQ(Text("DEST").data, "old");
}

TEST_F(VariableOps, TextToNumberReadsTheLeadingNumber) {
  Application app;
  app.string_vars = {MakeStringVar("S", "12abc"), MakeStringVar("ST", "string")};
  // ST is also a string variable holding "string", and the expected 7.5 shows that the text
  // variable is the one read.
  app.text_vars = {MakeTextVar("DOLLAR", 9, "$ 5"), MakeTextVar("UP", 9, "3.99"),
                   MakeTextVar("DOWN", 9, "-3.99"), MakeTextVar("ST", 9, "7.5")};
  app.int_vars = {MakeIntVar("I", 99), MakeIntVar("BOTH", 99)};
  app.number_vars = {MakeNumberVar("N", 99.0), MakeNumberVar("BOTH", 99.0)};
  Load(std::move(app));
  // Reading stops at the first character that cannot belong to the number, so "12abc" gives 12,
  // and "$ 5" gives 0 because nothing precedes the dollar. A text made by NumberToText with a
  // dollar sign therefore does not read back as its value. Integers drop the fraction toward zero:
  // -3.99 becomes -3.
  const struct {
    const char* source;
    std::int32_t as_int;
    double as_number;
  } cases[] = {
      {"S", 12, 12.0},     {"DOLLAR", 0, 0.0}, {"UP", 3, 3.99},
      {"DOWN", -3, -3.99}, {"ST", 7, 7.5},     {"nobody", 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_TRUE(TextToNumber(*p, c.source, "I"));
    EXPECT_TRUE(TextToNumber(*p, c.source, "N"));
    EXPECT_EQ(Int("I").value, c.as_int);
    EXPECT_EQ(Number("N").value, c.as_number);
  }
  // An integer destination takes it; a number of the same name is left.
  EXPECT_TRUE(TextToNumber(*p, "UP", "BOTH"));
  EXPECT_EQ(Int("BOTH").value, 3);
  EXPECT_EQ(Number("BOTH").value, 99.0);
  // S exists only as a string variable, which cannot take the value.
  EXPECT_FALSE(TextToNumber(*p, "UP", "S"));
}

// In the table, op -1 holds when t comes before s, 0 when they are equal, 1 when t comes after and
// 2 when they differ. Op 3 is false for an equal and for an unequal pair.
struct CompareCase {
  const char* t;
  const char* s;
  std::int32_t op;
  bool result;
};

TEST_F(VariableOps, CompareValuesByTheKindOfT) {
  Application app;
  app.string_vars = {MakeStringVar("a", "a"), MakeStringVar("b", "b")};
  app.text_vars = {MakeTextVar("A", 5, "A"),           MakeTextVar("a2", 5, "a"),
                   MakeTextVar("B", 5, "B"),           MakeTextVar("apple", 9, "apple"),
                   MakeTextVar("Banana", 9, "Banana"), MakeTextVar("empty", 9, "")};
  app.int_vars = {MakeIntVar("i1", 1), MakeIntVar("i2", 2), MakeIntVar("neg", -5),
                  MakeIntVar("mix", 7)};
  app.number_vars = {MakeNumberVar("n1", 1.0), MakeNumberVar("half", 0.5),
                     MakeNumberVar("nan", std::numeric_limits<double>::quiet_NaN()),
                     MakeNumberVar("mixn", 0.25)};
  Load(std::move(app));
  // Texts compare by letter first and by case only on a tie, so "apple" comes before "Banana",
  // where plain byte order would put the capital first. If s is of another kind than t, its value
  // is not converted; t is compared with zero or the empty text instead. Thus i1 is greater than
  // n1 although both hold 1. A missing t makes the result false, even for equality with itself.
  const CompareCase cases[] = {
      {"a", "b", 2, true},           {"a", "b", -1, true},
      {"a", "b", 0, false},          {"a", "b", 1, false},
      {"a", "b", 3, false},          {"a", "a2", 0, true},
      {"a", "a2", 2, false},         {"a", "a2", 3, false},
      {"b", "a", 1, true},           {"a2", "A", -1, true},  // equal letters: lower case first
      {"A", "b", -1, true},                                  // letters before case
      {"apple", "Banana", -1, true}, {"empty", "a", -1, true},
      {"a", "nobody", 1, true},  // a missing S is the empty text
      {"i1", "i2", -1, true},        {"i2", "i1", 1, true},
      {"i1", "i1", 0, true},         {"neg", "i1", -1, true},
      {"i1", "i2", 2, true},         {"i1", "i1", 2, false},
      {"i1", "n1", 1, true},  // S is a number: an integer T compares with 0
      {"n1", "i1", 1, true},  // S is an integer: a number T compares with 0.0
      {"half", "n1", -1, true},      {"n1", "n1", 0, true},
      {"nan", "n1", 0, true},        {"nan", "n1", 2, false},  // unordered counts as equal
      {"nobody", "i1", 0, false},    {"nobody", "nobody", 0, false},
      {"i1", "a", 1, true},  // S is a text: T compares with the integer 0
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(std::string(c.t) + " " + std::to_string(c.op) + " " + c.s);
    EXPECT_EQ(CompareValues(*p, c.t, c.s, c.op), c.result);
  }
}

// Read as texts, "zzz" would come after "aaa" and both expectations would fail. They hold only if
// the integers 3 and 4 are compared, so the integer list prevails over the text list for X and
// over the string list for Y.
TEST_F(VariableOps, CompareTakesTheKindOfTheLastListBearingT) {
  Application app;
  app.text_vars = {MakeTextVar("X", 5, "zzz")};
  app.int_vars = {MakeIntVar("X", 3), MakeIntVar("Y", 4)};
  app.string_vars = {MakeStringVar("Y", "aaa")};
  Load(std::move(app));
  // X is an integer here (3) and Y's integer slot holds 4.
  EXPECT_TRUE(CompareValues(*p, "X", "Y", -1));
  // Y is an integer too; X's integer slot holds 3.
  EXPECT_TRUE(CompareValues(*p, "Y", "X", 1));
}

}  // namespace
}  // namespace korset
