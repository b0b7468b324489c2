// SPDX-License-Identifier: MIT
#include "appfile/named_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "actions/app_ops.h"
#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using korset::MemoryControlWindow;
using testing::MakeControl;
using testing::MakeIntVar;
using testing::MakeMessageBox;
using testing::MakeNumberVar;
using testing::MakeStringVar;
using testing::MakeTextVar;
using testing::RecordingHost;

// Names borne by several lists: "ALL" by all four, "TIN" by text, integer
// and number, "IN" by integer and number, "N" by a number only, "SI" by a
// string and an integer.
Application ValuesApp() {
  Application app;
  app.string_vars = {MakeStringVar("ALL", "string"), MakeStringVar("SI", "read-only"),
                     MakeStringVar("S", "plain")};
  app.text_vars = {MakeTextVar("ALL", 20, "text"), MakeTextVar("TIN", 20, "text"),
                   MakeTextVar("T", 5, "hello")};
  app.int_vars = {MakeIntVar("ALL", 1), MakeIntVar("TIN", 2), MakeIntVar("IN", 42, 4, true),
                  MakeIntVar("SI", 9), MakeIntVar("I", 42, 4, false)};
  // N shows as "$     3.14": a currency prefix of "$ " and then the number in 8 places with 2
  // decimals. N0 has no decimals and shows as "3".
  app.number_vars = {MakeNumberVar("ALL", 1.5), MakeNumberVar("TIN", 2.5), MakeNumberVar("IN", 3.5),
                     MakeNumberVar("N", 3.14159, 8, 2, true, false),
                     MakeNumberVar("N0", 3.14159, 0, 0)};
  return app;
}

// Gives each test a fresh player over the records of ValuesApp. Reads and writes meet in the
// player's value state: GetValue leaves its text in the scratch, and SetValue stores whatever the
// scratch holds, so a test sets the scratch before it writes.
class NamedValues : public ::testing::Test {
 protected:
  // Must come before the player, which is constructed with a reference to it.
  RecordingHost host;
  Player p{ValuesApp(), "/nonexistent", host};
  ValueState& v() { return p.values(); }
  // This and the two lookups below dereference the result unchecked, so the name must exist in
  // that list. They give the first record of the name.
  const TextVarRec& Text(std::string_view name) { return *FindByName(p.app().text_vars, name); }
  const IntVarRec& Int(std::string_view name) { return *FindByName(p.app().int_vars, name); }
  const NumberVarRec& Number(std::string_view name) {
    return *FindByName(p.app().number_vars, name);
  }
};

TEST_F(NamedValues, GetValueTriesStringTextIntegerNumber) {
  const struct {
    const char* name;
    const char* text;
    ValueKind kind;
  } cases[] = {
      {"ALL", "string", ValueKind::String},   {"TIN", "text", ValueKind::Text},
      {"IN", "0042", ValueKind::Integer},     {"I", "  42", ValueKind::Integer},
      {"N", "$     3.14", ValueKind::Number}, {"N0", "3", ValueKind::Number},
      {"SI", "read-only", ValueKind::String},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A mark that no variable here holds, so a read that wrongly touched the last integer would
    // show.
    v().last_integer = -1;
    GetValue(p, c.name);
    EXPECT_EQ(v().scratch, c.text);
    EXPECT_EQ(v().hint, c.text);
    EXPECT_EQ(v().kind, c.kind);
    // Only an integer read carries its value into the last integer.
    EXPECT_EQ(v().last_integer, c.kind == ValueKind::Integer ? 42 : -1);
  }
}

TEST_F(NamedValues, DisplayTextGivesWhatGetValueGivesAndChangesNothing) {
  for (const char* name : {"ALL", "TIN", "IN", "I", "N", "N0", "SI", "T", "nobody"}) {
    SCOPED_TRACE(name);
    // Each field gets a mark before the call, so a change to any of the four is noticed. GetValue
    // runs afterwards, since it overwrites them.
    v() = ValueState{"scratch", "hint", ValueKind::Text, -7};
    const std::string shown = DisplayText(p, name);
    EXPECT_EQ(v().scratch, "scratch");
    EXPECT_EQ(v().hint, "hint");
    EXPECT_EQ(v().kind, ValueKind::Text);
    EXPECT_EQ(v().last_integer, -7);
    GetValue(p, name);
    EXPECT_EQ(shown, v().scratch);
  }
}

TEST_F(NamedValues, EveryKindOfVariableIsAVariableNameAndNothingElseIs) {
  for (const char* name : {"ALL", "TIN", "IN", "N", "SI", "T"})
    EXPECT_TRUE(IsVariableName(p, name)) << name;
  for (const char* name : {"nobody", "in", "", "TIN "})
    EXPECT_FALSE(IsVariableName(p, name)) << name;
}

// A miss empties the scratch text and nothing else. The kind therefore still says Integer after
// "nobody", and cannot be used to tell whether a name was found.
TEST_F(NamedValues, MissLeavesKindHintAndLastIntegerOfThePreviousRead) {
  GetValue(p, "IN");
  GetValue(p, "nobody");
  EXPECT_EQ(v().scratch, "");
  EXPECT_EQ(v().kind, ValueKind::Integer);
  EXPECT_EQ(v().last_integer, 42);
  EXPECT_EQ(v().hint, "0042");
  GetValue(p, "in");  // names compare exactly
  EXPECT_EQ(v().scratch, "");
}

TEST_F(NamedValues, NameMayBeTheScratchTextItself) {
  p.SetScratch("TIN");
  // The name refers to the very text the call overwrites, so the lookup has to be done with the
  // name before the scratch changes.
  GetValue(p, v().scratch);
  EXPECT_EQ(v().scratch, "text");
  p.SetScratch("T");
  SetValue(p, v().scratch);  // stores "T" into T
  EXPECT_EQ(Text("T").data, "T");
}

// The cut applies on both ways into the scratch, reading a variable and setting it directly, and
// the hint gets the same cut text.
TEST_F(NamedValues, ValuesLongerThanTheBufferAreCut) {
  p.app().string_vars.push_back(MakeStringVar("LONG", std::string(3000, 'x')));
  GetValue(p, "LONG");
  EXPECT_EQ(v().scratch, std::string(kMaxValueText, 'x'));
  EXPECT_EQ(v().hint, std::string(kMaxValueText, 'x'));
  p.SetScratch(std::string(3000, 'y'));
  EXPECT_EQ(v().scratch.size(), kMaxValueText);
}

// The write stops at the first list that has the name. "ALL" changes the text variable and leaves
// the integer at 1 and the number at 1.5, while "IN", which no text variable bears, goes to the
// integer.
TEST_F(NamedValues, SetValueTriesTextIntegerNumberAndNeverAString) {
  p.SetScratch("7");
  SetValue(p, "ALL");
  EXPECT_EQ(Text("ALL").data, "7");
  EXPECT_EQ(Int("ALL").value, 1);
  EXPECT_EQ(Number("ALL").value, 1.5);
  EXPECT_EQ(p.app().string_vars[0].data, "string");

  SetValue(p, "IN");
  EXPECT_EQ(Int("IN").value, 7);
  EXPECT_EQ(Number("IN").value, 3.5);

  SetValue(p, "N");
  EXPECT_EQ(Number("N").value, 7.0);

  // A string and an integer of one name: read the string, write the integer.
  SetValue(p, "SI");
  EXPECT_EQ(Int("SI").value, 7);
  GetValue(p, "SI");
  EXPECT_EQ(v().scratch, "read-only");

  // A copy of the whole application shows that a write without a target changes no record at all,
  // not just the ones named.
  Application before = p.app();
  SetValue(p, "S");  // only a string bears it
  SetValue(p, "nobody");
  EXPECT_TRUE(p.app() == before);
}

// Parsing skips leading blanks, accepts a sign and stops at the first character that does not fit,
// so "3.99" gives 3. No number gives 0, and a value out of range stops at the nearest 32-bit
// limit.
TEST_F(NamedValues, IntegerWritesReadTheLeadingNumber) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"12abc", 12},
      {"", 0},
      {"-7", -7},
      {"  +8", 8},
      {"abc", 0},
      {"3.99", 3},
      {"99999999999", std::numeric_limits<std::int32_t>::max()},
      {"-99999999999", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    p.SetScratch(c.text);
    EXPECT_TRUE(WriteIntVar(p, "I"));
    EXPECT_EQ(Int("I").value, c.value);
  }
  // T is a text variable, so the integer write reports false.
  EXPECT_FALSE(WriteIntVar(p, "T"));
}

TEST_F(NamedValues, NumberWritesReadTheLeadingNumberAndNotTheCurrencyPrefix) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"3.5", 3.5}, {"", 0.0}, {"-2e3", -2000.0}, {" 1.5x", 1.5}, {"$ 3.14", 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    p.SetScratch(c.text);
    EXPECT_TRUE(WriteNumberVar(p, "N"));
    EXPECT_EQ(Number("N").value, c.value);
  }
  // What GetValue shows of a currency number does not read back.
  p.app().number_vars[3].value = 3.14;
  GetValue(p, "N");
  // The scratch now starts with "$", which is no leading number, so the write turns 3.14 into 0.
  SetValue(p, "N");
  EXPECT_EQ(Number("N").value, 0.0);
}

// A capacity of 0 or less stores nothing, yet the write still reports success. With a capacity of
// 3000 the scratch limit applies first, so the 2100 characters are already cut to kMaxValueText.
TEST_F(NamedValues, TextWritesAreCutToTheCapacity) {
  const struct {
    std::int32_t capacity;
    std::string text;
    std::string stored;
  } cases[] = {
      {5, "abcdefgh", "abcde"},
      {5, "abc", "abc"},
      {5, "", ""},
      {0, "abc", ""},
      {-3, "abc", ""},
      {3000, std::string(2100, 'z'), std::string(kMaxValueText, 'z')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capacity);
    p.app().text_vars[2].capacity = c.capacity;
    p.SetScratch(c.text);
    EXPECT_TRUE(WriteTextVar(p, "T"));
    EXPECT_EQ(Text("T").data, c.stored);
  }
}

// Controls are matched by the variable they show, and get the stored text, "abcde", not the eight
// characters written. An opaque control erases its own area, a transparent one has what lies
// behind it redrawn, and in both cases the parent is updated last.
TEST_F(NamedValues, TextWriteRefreshesEveryControlShowingTheVariable) {
  MemoryControlWindow opaque, transparent, other;
  p.app().controls = {MakeControl("A", "T"), MakeControl("B", "OTHER"), MakeControl("C", "T"),
                      MakeControl("D", "T")};
  p.app().controls[0].window = &opaque;
  p.app().controls[1].window = &other;
  p.app().controls[2].window = &transparent;
  p.app().controls[2].transparent = 1;
  // D's form is closed: it has no window and nothing happens to it.
  p.SetScratch("abcdefgh");
  SetValue(p, "T");
  EXPECT_EQ(Text("T").data, "abcde");
  EXPECT_EQ(opaque.calls,
            (std::vector<std::string>{"set_text abcde", "invalidate erase", "update_parent"}));
  EXPECT_EQ(transparent.calls,
            (std::vector<std::string>{"set_text abcde", "invalidate_behind", "update_parent"}));
  EXPECT_TRUE(other.calls.empty());
}

// The value comes from the last integer and not from the scratch text. Only an integer variable
// takes it; N exists, but as a number, so the call fails.
TEST_F(NamedValues, StoreLastInteger) {
  v().last_integer = -12;
  EXPECT_TRUE(StoreLastInteger(p, "I"));
  EXPECT_EQ(Int("I").value, -12);
  EXPECT_FALSE(StoreLastInteger(p, "N"));
  EXPECT_FALSE(StoreLastInteger(p, "nobody"));
}

TEST_F(NamedValues, NarrowLookups) {
  Application& app = p.app();
  app.text_vars.push_back(MakeTextVar("FLAGS", 5));
  app.text_vars.push_back(MakeTextVar("FLAGS", 5));
  // Only the second of the two FLAGS records is marked, so a lookup that stopped at the first
  // would answer false.
  app.text_vars.back().is_hint = 1;
  app.text_vars.back().is_date = 1;
  EXPECT_TRUE(TextVarIsHint(p, "FLAGS"));  // any record of the name counts
  EXPECT_FALSE(TextVarIsTime(p, "FLAGS"));
  EXPECT_TRUE(IsDateField(p, "FLAGS"));
  EXPECT_FALSE(TextVarIsHint(p, "flags"));

  ASSERT_NE(TooltipTextByName(p, "S"), nullptr);
  EXPECT_EQ(*TooltipTextByName(p, "S"), "plain");
  EXPECT_EQ(TooltipTextByName(p, "T"), nullptr);  // string variables only
  // An empty name is looked up like any other for tooltips, but for allowed characters it means
  // none, even when a variable with an empty name exists.
  app.string_vars.push_back(MakeStringVar("", "unnamed"));
  EXPECT_NE(TooltipTextByName(p, ""), nullptr);
  EXPECT_EQ(AllowedCharsByName(p, ""), nullptr);
  EXPECT_EQ(*AllowedCharsByName(p, "S"), "plain");
}

class MessageBoxes : public NamedValues {};

// The order is the reverse of GetValue in effect: a later list replaces what an earlier one gave,
// so "ALL" yields the number 1.50 and not the string. Of the two boxes named M the first is shown.
TEST_F(MessageBoxes, CaptionAndTextFromAnyListTheLaterListWinning) {
  p.app().message_boxes = {MakeMessageBox("M", "ALL", "TIN", 1),
                           MakeMessageBox("E", "nobody", "I", 0), MakeMessageBox("M", "S", "S", 2)};
  EXPECT_TRUE(ShowMessageBox(p, 77, "M"));
  ASSERT_EQ(host.message_boxes.size(), 1u);
  EXPECT_EQ(host.message_boxes[0].owner, 77u);
  EXPECT_EQ(host.message_boxes[0].caption, "1.50");  // the number list is read last
  EXPECT_EQ(host.message_boxes[0].text, "2.50");
  EXPECT_EQ(host.message_boxes[0].icon, MessageIcon::Information);

  // Cleared so that the 42 checked below can only come from showing this box.
  v().last_integer = 0;
  EXPECT_TRUE(ShowMessageBox(p, 0, "E"));
  EXPECT_EQ(host.message_boxes[1].caption, "");
  EXPECT_EQ(host.message_boxes[1].text, "  42");
  // The reads went through the shared state like any other.
  EXPECT_EQ(v().scratch, "  42");
  EXPECT_EQ(v().kind, ValueKind::Integer);
  EXPECT_EQ(v().last_integer, 42);

  EXPECT_FALSE(ShowMessageBox(p, 0, "m"));
  EXPECT_FALSE(ShowMessageBox(p, 0, "ALL"));  // a variable is no message box
  EXPECT_EQ(host.message_boxes.size(), 2u);
}

// Icon numbers 1 to 4 have a meaning and the others tried, negative ones included, show no icon.
TEST_F(MessageBoxes, IconsAndLongCaptions) {
  const struct {
    std::int32_t icon;
    MessageIcon shown;
  } cases[] = {
      {0, MessageIcon::None},        {1, MessageIcon::Information}, {2, MessageIcon::Question},
      {3, MessageIcon::Exclamation}, {4, MessageIcon::Error},       {5, MessageIcon::None},
      {7, MessageIcon::None},        {-1, MessageIcon::None},       {16, MessageIcon::None}};
  for (const auto& c : cases) {
    p.app().message_boxes = {MakeMessageBox("M", "S", "S", c.icon)};
    ShowMessageBox(p, 0, "M");
    EXPECT_EQ(host.message_boxes.back().icon, c.shown) << c.icon;
  }
  p.app().text_vars.push_back(MakeTextVar("WIDE", 400, std::string(300, 'c')));
  p.app().message_boxes = {MakeMessageBox("W", "WIDE", "WIDE")};
  ShowMessageBox(p, 0, "W");
  // Only the caption is cut, to kMaxCaption; the same 300 characters pass whole as the text.
  EXPECT_EQ(host.message_boxes.back().caption, std::string(kMaxCaption, 'c'));
  EXPECT_EQ(host.message_boxes.back().text, std::string(300, 'c'));
}

}  // namespace
}  // namespace korset
