// SPDX-License-Identifier: MIT
#pragma once

// Closing the application, the part of it that is not the desktop's.

#include "actions/player.h"

namespace korset {

/// The main window closes, which cannot be refused: the header's close name
/// runs (as a name the main child resolves), then the sound stops. The front
/// end then destroys its windows.
void CloseApplication(Player& p, WindowHandle main_child);

}  // namespace korset
