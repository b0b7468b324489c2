// SPDX-License-Identifier: MIT
#pragma once

// What a control remembers while the application runs, beside its record.
// The player keeps it, so it outlives the control's window as the record
// does: a form opened again finds its controls as they were left.

#include <vector>

#include "appfile/records.h"

namespace korset {

struct ControlRun {
  /// Label: highlighted; push button, bitmap, animation: pressed; combo
  /// box: pressed once, and so in its pressed colours from then on.
  bool pressed = false;
  /// Label: a press has been shown; later presses highlight without a repaint.
  bool press_shown = false;
  /// Edit: an Enter has been handled; the next counts after a key release.
  bool enter_handled = false;
  /// Bitmap: the pointer is over it (the raised look, the pointer-over face).
  bool pointer_over = false;
  /// Browser: what the browser last said of its history.
  bool can_go_back = false;
  bool can_go_forward = false;
  /// Marquee: where its text stands, in pixels from the client area's left
  /// edge, and whether the left button holds it.
  std::int32_t marquee_x = 0;
  bool marquee_paused = false;
  /// Animation: stopped, and the passes a limited loop has made.
  bool animation_stopped = false;
  std::int32_t animation_passes = 0;
};

/// Where `c`'s run starts: the run-time flags the file holds for its kind.
ControlRun FirstRunOf(const ControlRec& c);

/// The runs of a list of controls, one for each, by position.
class ControlRuns {
 public:
  /// Starts every control's run from what the file holds.
  explicit ControlRuns(const std::vector<ControlRec>& controls);

  /// The run of `c`, which must be one of the list's records.
  ControlRun& Of(const ControlRec& c);

 private:
  const std::vector<ControlRec>& controls_;
  std::vector<ControlRun> runs_;
};

}  // namespace korset
