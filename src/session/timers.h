// SPDX-License-Identifier: MIT
#pragma once

// The application's timers and their periods. A front end starts one timer
// of each period and calls Session::Tick when it fires; what a tick does is
// the session's. The form's fast timer steps its marquees and each
// animation has a frame timer of its own (actions/motion_ticks.h), since
// both belong to windows that the front end makes and drops.

#include <array>

namespace korset {

enum class SessionTimer {
  Slow,   ///< blinking labels blink
  Clock,  ///< clock labels show the time
};

struct SessionTimerPeriod {
  SessionTimer timer;
  int period_ms;
};

inline constexpr int kFastTimerMs = 100;  ///< marquees step
inline constexpr int kSlowTimerMs = 500;
inline constexpr int kClockTimerMs = 1000;

/// The timers the session runs from the start to the close, in the order a
/// front end starts them (and ticks them when two are due at once).
inline constexpr std::array<SessionTimerPeriod, 2> kSessionTimers{
    {{SessionTimer::Slow, kSlowTimerMs}, {SessionTimer::Clock, kClockTimerMs}}};

/// The local time of day at a tick.
struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace korset
