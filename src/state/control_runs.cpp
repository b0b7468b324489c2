// SPDX-License-Identifier: MIT
#include "state/control_runs.h"

#include <functional>
#include <stdexcept>

#include "appfile/control_options.h"

namespace korset {

// Gives every control record a run-time state that starts from the flags in the file and is then
// looked up by the record's address. FirstRunOf reads the start values that matter for the
// control's kind and leaves the rest at their defaults. ControlRuns keeps one run per record at
// the same position, and Of turns a record's address into that position.
ControlRun FirstRunOf(const ControlRec& c) {
  ControlRun run;
  switch (static_cast<ControlKind>(c.kind)) {
    case ControlKind::Label:
      run.pressed = PressedAtStart(c);
      run.press_shown = LabelPressShownAtStart(c);
      break;
    case ControlKind::PushButton:
    case ControlKind::ComboBox:
      run.pressed = PressedAtStart(c);
      break;
    case ControlKind::Animation:
      run.pressed = PressedAtStart(c);
      run.animation_stopped = AnimationStoppedAtStart(c);
      run.animation_passes = AnimationPassesAtStart(c);
      break;
    case ControlKind::Marquee:
      run.marquee_x = MarqueeXAtStart(c);
      run.marquee_paused = MarqueePausedAtStart(c);
      break;
    case ControlKind::Edit:
      run.enter_handled = EditEnterLatchAtStart(c);
      break;
    case ControlKind::Bitmap:
      run.pressed = PressedAtStart(c);
      run.pointer_over = BitmapRaisedAtStart(c);
      break;
    case ControlKind::WebBrowser:
      run.can_go_back = BrowserCanGoBackAtStart(c);
      run.can_go_forward = BrowserCanGoForwardAtStart(c);
      break;
    default:
      break;
  }
  return run;
}

ControlRuns::ControlRuns(const std::vector<ControlRec>& controls) : controls_(controls) {
  runs_.reserve(controls.size());
  for (const ControlRec& c : controls) runs_.push_back(FirstRunOf(c));
}

// The reference stays good until a later call has to append runs and the vector reallocates.
ControlRun& ControlRuns::Of(const ControlRec& c) {
  const ControlRec* first = controls_.data();
  const std::less<const ControlRec*> before;
  // std::less orders pointers even when they belong to different arrays, where a plain < promises
  // nothing.
  if (before(&c, first) || !before(&c, first + controls_.size()))
    throw std::invalid_argument("a control record of another application: " + c.name);
  const auto index = static_cast<std::size_t>(&c - first);
  // A record added after the start (only tests build lists that way)
  // starts from its own fields.
  while (runs_.size() <= index) runs_.push_back(FirstRunOf(controls_[runs_.size()]));
  // With 3 runs and a list grown to 5, asking for record 4 appends runs 3 and 4 first.
  return runs_[index];
}

}  // namespace korset
