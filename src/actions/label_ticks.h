// SPDX-License-Identifier: MIT
#pragma once

// The work of the main window's slow and clock timers on labels.

#include <string>

#include "state/player.h"

namespace korset {

/// The time of day as the clock labels show it: "hh:mm:ss AM" on a 12-hour
/// clock (00:30:00 is 12:30:00 AM, 13:05:09 is 01:05:09 PM).
std::string MakeClockText(int hour, int minute, int second);

/// Every clock label of an open form (a label with a window whose value is
/// a time variable) shows `clock`, in file order.
void TickClock(Player& p, const std::string& clock);

/// Every blinking label of an open form alternates between its value and
/// nothing, in file order.
void TickBlink(Player& p);

}  // namespace korset
