// SPDX-License-Identifier: MIT
#pragma once

// The periods of the application's timers, for the front ends that start
// them. What a tick of the slow and clock timers does is the session's
// (Session::TickSlow, Session::TickClock); the fast timer steps marquees,
// which is drawing.

namespace korset {

inline constexpr int kFastTimerMs = 100;    ///< marquees step
inline constexpr int kSlowTimerMs = 500;    ///< blinking labels blink
inline constexpr int kClockTimerMs = 1000;  ///< clock labels show the time

}  // namespace korset
