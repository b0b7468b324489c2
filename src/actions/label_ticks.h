// SPDX-License-Identifier: MIT
#pragma once

// The work of the main window's slow and clock timers on labels.

#include <span>
#include <string>

#include "actions/player.h"

namespace korset {

/// The time of day as the clock labels show it: "hh:mm:ss AM" on a 12-hour
/// clock (00:30:00 is 12:30:00 AM, 13:05:09 is 01:05:09 PM).
std::string MakeClockText(int hour, int minute, int second);

/// Every clock label (a label whose value is a time variable) shows `clock`.
void TickClock(Player& p, const std::string& clock);
/// The same for the labels of one form (records of any kind may be given;
/// only open labels take part).
void TickClock(Player& p, std::span<ControlRec* const> labels, const std::string& clock);

/// Every blinking label alternates between its value and nothing.
void TickBlink(Player& p);
/// The same for the labels of one form.
void TickBlink(Player& p, std::span<ControlRec* const> labels);

}  // namespace korset
