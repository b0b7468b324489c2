// SPDX-License-Identifier: MIT
#include "actions/dialog_template.h"

#include <gtest/gtest.h>

namespace korset {
namespace {

// Runs a table of frame style, caption template and no_close values through DialogTemplateOf and
// compares the chosen template, or nullopt where none applies. A caption template other than 0
// decides alone; otherwise the frame style chooses, and no_close tells the two results for 7
// apart.
TEST(DialogTemplate, FrameStyleCaptionTemplateAndCloseBoxChooseIt) {
  struct Case {
    std::int32_t frame_style, caption_template, no_close;
    std::optional<DialogTemplate> expected;
  };
  const Case cases[] = {
      {1, 0, 0, DialogTemplate::Plain},
      {2, 0, 0, DialogTemplate::Bordered},
      {7, 0, 0, DialogTemplate::Caption},
      {7, 0, 1, DialogTemplate::CaptionNoClose},
      // The caption template wins over every frame style, usable or not.
      {1, 1, 0, DialogTemplate::ForcedCaption},
      {7, 1, 1, DialogTemplate::ForcedCaption},
      {0, -3, 0, DialogTemplate::ForcedCaption},
      {0, 0, 0, std::nullopt},
      {3, 0, 0, std::nullopt},
      {8, 0, 1, std::nullopt},
      {-1, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    DialogRec d;
    d.frame_style = c.frame_style;
    d.caption_template = c.caption_template;
    d.no_close = c.no_close;
    // The inputs are added to the message because a failing row has no other label.
    EXPECT_EQ(DialogTemplateOf(d), c.expected)
        << "frame_style " << c.frame_style << " caption_template " << c.caption_template
        << " no_close " << c.no_close;
  }
}

}  // namespace
}  // namespace korset
