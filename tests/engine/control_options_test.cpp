// SPDX-License-Identifier: MIT
#include "appfile/control_options.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "appfile/control_kinds.h"
#include "state/control_runs.h"
#include "support/make_records.h"

namespace korset {
namespace {

using K = ControlKind;

ControlRec Of(K kind) {
  ControlRec c = testing::MakeControl("C");
  c.kind = static_cast<std::int32_t>(kind);
  return c;
}

TEST(ControlOptions, EachKindReadsItsOwnTabStopAndDisabledFields) {
  struct Case {
    K kind;
    std::int32_t ControlRec::*field;
    std::int32_t value;
    bool tab_stop, disabled;
  };
  const Case cases[] = {
      {K::Label, &ControlRec::option6, 0, true, false},
      {K::Label, &ControlRec::option6, 1, false, false},
      {K::Label, &ControlRec::option8, 1, true, true},
      // A label with option1 is a group box: always enabled, never a tab stop.
      {K::Label, &ControlRec::option1, 1, false, false},
      {K::Edit, &ControlRec::option6, 0, false, false},
      {K::Edit, &ControlRec::option6, 1, true, false},
      {K::Edit, &ControlRec::option8, 1, false, true},
      {K::PushButton, &ControlRec::option6, 0, true, false},
      {K::PushButton, &ControlRec::option6, 2, true, false},
      {K::PushButton, &ControlRec::option6, 1, false, false},
      {K::RadioButton, &ControlRec::option6, 1, true, false},
      {K::CheckBox, &ControlRec::option6, 0, false, false},
      {K::CheckBox, &ControlRec::option8, 1, false, true},
      // A list box without a tab stop is created disabled; its option8 is a scroll bar.
      {K::ListBox, &ControlRec::option6, 0, true, false},
      {K::ListBox, &ControlRec::option6, 1, false, true},
      {K::ListBox, &ControlRec::option1, 1, true, true},
      {K::ListBox, &ControlRec::option8, 1, true, false},
      {K::ComboBox, &ControlRec::option6, 1, false, false},
      {K::ComboBox, &ControlRec::option8, 1, true, true},
      // Bitmaps and animations read option2; their option6 is run time.
      {K::Bitmap, &ControlRec::option2, 1, false, false},
      {K::Bitmap, &ControlRec::option6, 1, true, false},
      {K::Animation, &ControlRec::option2, 0, true, false},
      {K::Animation, &ControlRec::option8, 1, true, true},
      {K::RichEdit, &ControlRec::option6, 0, true, false},
      {K::RichEdit, &ControlRec::option8, 1, true, false},
      {K::Marquee, &ControlRec::option6, 0, false, false},
      {K::Marquee, &ControlRec::option8, 1, false, false},
      {K::WebBrowser, &ControlRec::option6, 0, false, false},
      {K::WebBrowser, &ControlRec::option8, 1, false, false},
      {static_cast<K>(9), &ControlRec::option6, 0, false, false},
  };
  for (const Case& c : cases) {
    ControlRec r = Of(c.kind);
    r.*c.field = c.value;
    SCOPED_TRACE("kind " + std::to_string(r.kind) + " value " + std::to_string(c.value));
    EXPECT_EQ(IsTabStopAtCreation(r), c.tab_stop);
    EXPECT_EQ(StartsDisabled(r), c.disabled);
  }
}

TEST(ControlOptions, TheTabStopActionWritesOption6WhateverTheKindReadsInIt) {
  // Asked for a tab stop, an edit (which reads option6 the other way round)
  // loses it at its next creation; a label gains it.
  ControlRec edit = Of(K::Edit);
  edit.option6 = 1;
  SetTabStopAtCreation(edit, true);
  EXPECT_FALSE(IsTabStopAtCreation(edit));
  ControlRec label = Of(K::Label);
  label.option6 = 1;
  SetTabStopAtCreation(label, true);
  EXPECT_TRUE(IsTabStopAtCreation(label));
}

TEST(ControlRuns, EachKindStartsFromTheRunTimeFlagsTheFileHoldsForIt) {
  struct Case {
    K kind;
    std::int32_t ControlRec::*field;
    ControlRun expected;
  };
  const Case cases[] = {
      {K::Label, &ControlRec::option5, {.press_shown = true}},
      {K::Label, &ControlRec::pressed, {.pressed = true}},
      {K::PushButton, &ControlRec::pressed, {.pressed = true}},
      {K::ComboBox, &ControlRec::pressed, {.pressed = true}},
      {K::Bitmap, &ControlRec::pressed, {.pressed = true}},
      {K::Animation, &ControlRec::pressed, {.pressed = true}},
      // An edit's is its password look, a list box's its text colour.
      {K::Edit, &ControlRec::pressed, {}},
      {K::ListBox, &ControlRec::pressed, {}},
      {K::Edit, &ControlRec::option2, {.enter_handled = true}},
      {K::Bitmap, &ControlRec::option6, {.pointer_over = true}},
      {K::WebBrowser, &ControlRec::option1, {.can_go_forward = true}},
      {K::WebBrowser, &ControlRec::option2, {.can_go_back = true}},
      // The same fields mean something else to other kinds.
      {K::ListBox, &ControlRec::option5, {}},
      {K::CheckBox, &ControlRec::option2, {}},
      {K::Label, &ControlRec::option6, {}},
      {K::Animation, &ControlRec::option1, {}},
  };
  for (const Case& c : cases) {
    ControlRec r = Of(c.kind);
    r.*c.field = 1;
    const ControlRun run = FirstRunOf(r);
    SCOPED_TRACE("kind " + std::to_string(r.kind));
    EXPECT_EQ(run.pressed, c.expected.pressed);
    EXPECT_EQ(run.press_shown, c.expected.press_shown);
    EXPECT_EQ(run.enter_handled, c.expected.enter_handled);
    EXPECT_EQ(run.pointer_over, c.expected.pointer_over);
    EXPECT_EQ(run.can_go_back, c.expected.can_go_back);
    EXPECT_EQ(run.can_go_forward, c.expected.can_go_forward);
  }
}

TEST(ControlRuns, RunsStartFromTheListAndBelongToItsRecordsOnly) {
  std::vector<ControlRec> controls = {Of(K::Label), Of(K::WebBrowser)};
  controls[1].option2 = 1;
  ControlRuns runs(controls);
  // What the record says later changes no run: the record is the file's.
  controls[1].option2 = 0;
  EXPECT_TRUE(runs.Of(controls[1]).can_go_back);
  runs.Of(controls[0]).press_shown = true;
  EXPECT_TRUE(runs.Of(controls[0]).press_shown);
  EXPECT_EQ(controls[0].option5, 0);

  // A record added after the start starts from its own fields.
  controls.push_back(Of(K::WebBrowser));
  controls.back().option1 = 1;
  EXPECT_TRUE(runs.Of(controls[2]).can_go_forward);
  EXPECT_TRUE(runs.Of(controls[0]).press_shown);

  ControlRec stranger = Of(K::Label);
  EXPECT_THROW(runs.Of(stranger), std::invalid_argument);
}

}  // namespace
}  // namespace korset
