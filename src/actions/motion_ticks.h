// SPDX-License-Identifier: MIT
#pragma once

// What the timers that move controls do to their records: an animation's
// own frame timer, and the form's fast timer that steps its marquees. A
// front end starts the timers at these periods and draws the records.

#include <string_view>

#include "appfile/records.h"
#include "state/control_runs.h"

namespace korset {

/// The frame period of `font_name`: leading blanks, a sign and digits, as
/// far as they go; 0 without digits.
int FramePeriod(std::string_view text);
/// The timer interval for a period: the platform keeps at least 10 ms, and a
/// negative period, taken as unsigned, is the longest it allows.
int TimerInterval(int period);
/// The interval of animation `c`'s frame timer.
inline int AnimationInterval(const ControlRec& c) {
  return TimerInterval(FramePeriod(c.font_name));
}

/// A tick of the frame timer of animation `c`, which has `frame_count`
/// frames: the next frame, or after the last the first again, counting the
/// pass in `run`; the animation stops on its first frame once the passes
/// reach the loop count. False when a stopped or empty animation did not move.
bool StepAnimation(ControlRec& c, ControlRun& run, int frame_count);

/// Whether a marquee moves at a tick of the fast timer: not while the
/// button holds it (`run`), nor while it is not shown (`shown`).
bool MarqueeMoves(const ControlRun& run, bool shown);
/// One step of marquee `c`, whose text is `text_width` pixels wide: its
/// text (where `run` holds it) moves by its speed, and starts again once it
/// has left the control.
void StepMarquee(const ControlRec& c, ControlRun& run, int text_width);

}  // namespace korset
