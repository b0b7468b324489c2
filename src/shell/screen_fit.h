// SPDX-License-Identifier: MIT
#pragma once

// How large the player draws: the scale the command line asks for, or
// with --scale fit the largest whole one, lowered on the desktop until the
// main window fits its screen. Headless runs draw at the scale they ask
// for, whatever their virtual screen, so that their pictures stay the same.

#include <QSize>
#include <string>

#include "appfile/records.h"
#include "shell/options.h"

namespace korset::ui {

struct ScaleChoice {
  int scale = 1;
  std::string note;  ///< one line when a scale asked for was lowered; empty otherwise
};

/// The scale for a main window that needs `needs` pixels at scale 1 on a
/// screen that leaves it `room` pixels.
ScaleChoice ChooseScale(const Options& options, QSize needs, QSize room);

/// What the main window of `header` needs at scale 1: its outer size in a
/// window, its client area with the menu bar in full screen.
QSize MainWindowNeeds(const AppHeader& header, bool full_screen);

/// The primary screen's room in the window's pixels at scale 1, whatever
/// scale is set: its available area for a window, all of it in full screen.
QSize ScreenRoom(bool full_screen);

/// Draws every window made from now on `scale` times as large.
void SetScale(int scale);

}  // namespace korset::ui
