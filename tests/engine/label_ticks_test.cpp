// SPDX-License-Identifier: MIT
#include "actions/label_ticks.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "appfile/control_kinds.h"
#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using korset::MemoryControlWindow;
using testing::MakeControl;
using testing::MakeStringVar;
using testing::MakeTextVar;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

// Checks the twelve-hour clock text and the two periodic updates of labels, blinking and the
// running clock. The ticks run on a player whose controls have memory windows, so the tests can
// read both the text shown and the calls made. For blinking, colour3.blue switches it on and
// colour3.green holds a phase that is cleared when the text returns. Controls of another kind and
// labels without a window are left alone by both ticks.
TEST(MakeClockText, TwelveHourClock) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  // Hours 0 and 12 both show as 12, and later hours lose 12: 13:05:09 gives 01:05:09 PM. The pairs
  // around noon and midnight pin where AM and PM change.
  const Case cases[] = {
      {0, 0, 0, "12:00:00 AM"},    {0, 30, 0, "12:30:00 AM"},   {1, 2, 3, "01:02:03 AM"},
      {11, 59, 59, "11:59:59 AM"}, {12, 0, 0, "12:00:00 PM"},   {12, 15, 0, "12:15:00 PM"},
      {13, 5, 9, "01:05:09 PM"},   {23, 59, 59, "11:59:59 PM"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakeClockText(c.h, c.m, c.s), c.text) << c.h << ":" << c.m << ":" << c.s;
}

constexpr std::int32_t kLabel = static_cast<std::int32_t>(ControlKind::Label);
constexpr std::int32_t kEdit = static_cast<std::int32_t>(ControlKind::Edit);

class LabelTicks : public ::testing::Test {
 protected:
  LabelTicks() {
    p.app().string_vars = {MakeStringVar("MSG", "Sale!")};
    TextVarRec clock = MakeTextVar("CLOCK", 16);
    clock.is_time = 1;
    p.app().text_vars = {clock, MakeTextVar("PLAIN", 16, "plain")};
    p.app().controls.reserve(16);  // references from Add stay valid
  }
  // A control of `kind` showing `content`; with `open` it gets a window.
  ControlRec& Add(std::int32_t kind, std::string content, bool open = true) {
    p.app().controls.push_back(
        MakeControl("C" + std::to_string(p.app().controls.size()), std::move(content)));
    // The reference holds only while the controls fit the reserved 16; growing past that would
    // move them and leave earlier references dangling.
    ControlRec& c = p.app().controls.back();
    c.kind = kind;
    if (open) c.window = &windows.emplace_back();
    return c;
  }
  MemoryControlWindow& WindowOf(ControlRec& c) {
    // The cast holds because Add gives out only memory windows. A control added with `open` false
    // has a null window and must not be passed here.
    return *static_cast<MemoryControlWindow*>(c.window);
  }

  RecordingHost host;
  // Declared after host, whose reference it takes, since members are built in this order.
  Player p{Application{}, "/nonexistent", host};
  std::deque<MemoryControlWindow> windows;  // stable addresses
};

TEST_F(LabelTicks, BlinkingLabelsAlternateBetweenTheirValueAndNothing) {
  ControlRec& blinking = Add(kLabel, "MSG");
  blinking.colour3.blue = 1;
  blinking.colour3.green = 1;
  MemoryControlWindow& w = WindowOf(blinking);
  // Set directly rather than through a call, so `calls` starts empty and later holds only what the
  // tick did.
  w.text = "Sale!";

  TickBlink(p);
  EXPECT_EQ(w.text, "");
  EXPECT_EQ(p.values().scratch, "Sale!");  // the text was read through the scratch text
  EXPECT_EQ(blinking.colour3.green, 1);    // the phase is cleared only when the text comes back
  EXPECT_EQ(w.calls, (Lines{"set_text ", "invalidate_behind", "invalidate erase"}));

  // The value is read again when it comes back: a change shows at once.
  FindByName(p.app().string_vars, "MSG")->data = "Sold out";
  // This tick starts with colour3.green at 1, as the first did, yet does the opposite; what
  // differs is that the window's text is now empty.
  TickBlink(p);
  EXPECT_EQ(w.text, "Sold out");
  EXPECT_EQ(blinking.colour3.green, 0);
  TickBlink(p);
  EXPECT_EQ(w.text, "");
}

TEST_F(LabelTicks, BlinkSkipsLabelsNotBlinkingOtherKindsAndClosedForms) {
  ControlRec& steady = Add(kLabel, "MSG");
  steady.colour3.blue = 2;  // only 1 means blinking
  ControlRec& edit = Add(kEdit, "MSG");
  edit.colour3.blue = 1;
  ControlRec& closed = Add(kLabel, "MSG", false);
  closed.colour3.blue = 1;
  closed.colour3.green = 1;
  // Both windows start with text, so a tick that wrongly took them for blinking would have
  // something to blank.
  WindowOf(steady).text = "x";
  WindowOf(edit).text = "x";

  TickBlink(p);
  EXPECT_TRUE(WindowOf(steady).calls.empty());
  EXPECT_TRUE(WindowOf(edit).calls.empty());
  EXPECT_EQ(closed.colour3.green, 1);
}

TEST_F(LabelTicks, ABlinkingLabelWithoutAValueStaysEmpty) {
  ControlRec& c = Add(kLabel, "NOTHING");
  c.colour3.blue = 1;
  c.colour3.green = 1;
  // The window is empty from the start, so this tick is the one that brings the text back: it
  // finds no value, leaves the label empty and still clears the phase.
  TickBlink(p);
  EXPECT_EQ(WindowOf(c).text, "");
  EXPECT_EQ(c.colour3.green, 0);
}

TEST_F(LabelTicks, ClockTextGoesToOpenLabelsOfTimeVariables) {
  ControlRec& clock = Add(kLabel, "CLOCK");
  ControlRec& transparent = Add(kLabel, "CLOCK");
  transparent.transparent = 1;
  ControlRec& plain = Add(kLabel, "PLAIN");
  ControlRec& edit = Add(kEdit, "CLOCK");
  // With no window there is nothing to compare; the tick only has to get past this label.
  Add(kLabel, "CLOCK", false);

  TickClock(p, "01:05:09 PM");
  EXPECT_EQ(WindowOf(clock).calls, (Lines{"set_text 01:05:09 PM"}));
  // A transparent label gets the form repainted behind it.
  EXPECT_EQ(WindowOf(transparent).calls, (Lines{"set_text 01:05:09 PM", "invalidate_behind"}));
  EXPECT_TRUE(WindowOf(plain).calls.empty());
  EXPECT_TRUE(WindowOf(edit).calls.empty());
}

}  // namespace
}  // namespace korset
