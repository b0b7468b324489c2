// SPDX-License-Identifier: MIT
#include "actions/dialog_rules.h"

#include <gtest/gtest.h>

#include "support/make_records.h"

namespace korset {
namespace {

using korset::testing::MakeDialog;

// Checks the dialog rules as plain functions of a record, with no player or window: which template
// it gets, how it opens, what a close request does and where its window is placed. Each test walks
// a table, builds a fresh record, sets just the members the rule reads and compares the answer.
// The template tests come first because the caption and close box answers are given for templates,
// not for records.
struct TemplateCase {
  std::int32_t frame_style;
  std::int32_t caption_template;
  std::int32_t no_close;
  std::optional<DialogTemplate> expected;
};

TEST(DialogRules, TheFrameStyleAndTheCaptionFlagChooseTheTemplate) {
  const TemplateCase cases[] = {
      {1, 0, 0, DialogTemplate::Borderless},
      {2, 0, 0, DialogTemplate::ThinBorder},
      {7, 0, 0, DialogTemplate::Caption},
      {7, 0, 1, DialogTemplate::CaptionNoClose},
      // The caption flag wins over every frame style, even one that names
      // no template, and over no_close.
      {1, 1, 0, DialogTemplate::CaptionAlways},
      {2, 5, 0, DialogTemplate::CaptionAlways},
      {7, 1, 1, DialogTemplate::CaptionAlways},
      {0, 1, 0, DialogTemplate::CaptionAlways},
      {0, -3, 0, DialogTemplate::CaptionAlways},
      {0, 0, 0, std::nullopt},
      {3, 0, 0, std::nullopt},
      {8, 0, 1, std::nullopt},
      {-1, 0, 0, std::nullopt},
      {-7, 0, 1, std::nullopt},
  };
  for (const TemplateCase& c : cases) {
    DialogRec d = MakeDialog("D");
    d.frame_style = c.frame_style;
    d.caption_template = c.caption_template;
    d.no_close = c.no_close;
    EXPECT_EQ(DialogTemplateOf(d), c.expected)
        << "frame_style " << c.frame_style << " caption_template " << c.caption_template
        << " no_close " << c.no_close;
  }
}

TEST(DialogRules, OnlyTheTwoCaptionedTemplatesWithASystemMenuHaveACloseBox) {
  EXPECT_TRUE(HasCloseBox(DialogTemplate::Caption));
  EXPECT_TRUE(HasCloseBox(DialogTemplate::CaptionAlways));
  EXPECT_FALSE(HasCloseBox(DialogTemplate::CaptionNoClose));
  EXPECT_TRUE(HasCaption(DialogTemplate::CaptionNoClose));
  EXPECT_FALSE(HasCaption(DialogTemplate::Borderless));
  EXPECT_FALSE(HasCaption(DialogTemplate::ThinBorder));
}

TEST(DialogRules, ModesOtherThanModalAndModelessOpenNothing) {
  // Modes 2 and -1 stand for values on both sides of the two that open, so an unexpected number in
  // a record gives DoesNotOpen instead of falling into modal or modeless.
  const std::pair<std::int32_t, DialogMode> cases[] = {{0, DialogMode::Modal},
                                                       {1, DialogMode::Modeless},
                                                       {2, DialogMode::DoesNotOpen},
                                                       {-1, DialogMode::DoesNotOpen}};
  for (auto [mode, expected] : cases) {
    DialogRec d = MakeDialog("D");
    d.mode = mode;
    EXPECT_EQ(DialogModeOf(d), expected) << mode;
  }
}

// The two answers are independent: a request may run the closing name and still be refused, as the
// close box is when no_close is set.
struct CloseCase {
  std::int32_t no_close;
  DialogCloseRequest request;
  bool run_on_close;
  bool close;
};

TEST(DialogRules, TheCloseBoxRunsTheCloseNameFirstAndOnlyTheUserIsRefusedByNoClose) {
  // Every request is tried with no_close off and on. Setting it changes the close answer for
  // CloseBox and Escape, and leaves run_on_close alone.
  const CloseCase cases[] = {
      {0, DialogCloseRequest::CloseBox, true, true},
      {0, DialogCloseRequest::Escape, false, true},
      {0, DialogCloseRequest::Action, false, true},
      {0, DialogCloseRequest::OwnerGone, false, true},
      {0, DialogCloseRequest::ApplicationClosed, false, true},
      {1, DialogCloseRequest::CloseBox, true, false},
      {1, DialogCloseRequest::Escape, false, false},
      {1, DialogCloseRequest::Action, false, true},
      {1, DialogCloseRequest::OwnerGone, false, true},
      {1, DialogCloseRequest::ApplicationClosed, false, true},
  };
  for (const CloseCase& c : cases) {
    DialogRec d = MakeDialog("D");
    d.no_close = c.no_close;
    DialogCloseSteps steps = DialogCloseStepsOf(d, c.request);
    EXPECT_EQ(steps.run_on_close, c.run_on_close) << static_cast<int>(c.request) << c.no_close;
    EXPECT_EQ(steps.close, c.close) << static_cast<int>(c.request) << c.no_close;
  }
}

TEST(DialogRules, CentringKeepsTheWindowOnTheScreen) {
  struct Case {
    WindowPlace window;
    WindowRect reference;
    std::int32_t x, y;
  };
  // The offset is half the spare room added to the reference's corner, then held to the screen.
  // First row: (640 - 500) / 2 = 70 and (480 - 300) / 2 = 90. Third row: 500 + 0 is cut to 640 -
  // 200 = 440, and 400 to 480 - 100 = 380. Last row: (100 - 101) / 2 is 0, so x stays 10, and 10 +
  // 51 / 2 gives 35.
  const Case cases[] = {
      // Over the whole screen.
      {{0, 0, 500, 300}, {0, 0, 640, 480}, 70, 90},
      // Wider than the screen: the left edge wins.
      {{0, 0, 700, 300}, {0, 0, 640, 480}, 0, 90},
      // Over a window near the right and bottom edges: pushed back on.
      {{0, 0, 200, 100}, {500, 400, 700, 500}, 440, 380},
      // Over a window off the left: to the edge. The halving truncates
      // toward zero.
      {{0, 0, 101, 51}, {-100, 10, 0, 110}, 0, 34},
      {{0, 0, 101, 50}, {10, 10, 110, 111}, 10, 35},
  };
  for (const Case& c : cases) {
    WindowPlace p = CentreWindow(c.window, c.reference, 640, 480);
    EXPECT_EQ(p, (WindowPlace{c.x, c.y, c.window.width, c.window.height}))
        << c.reference.left << "," << c.reference.top;
  }
}

}  // namespace
}  // namespace korset
