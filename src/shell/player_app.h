// SPDX-License-Identifier: MIT
#pragma once

#include "shell/options.h"

namespace korset::ui {

/// Start-up, the event loop and shutdown of the player. Returns the exit
/// status: 0, also when start-up fails (after its error box), as the player
/// always has; a script run ends with 0 unless an expectation failed or the
/// application could not start.
int RunPlayer(const Options& options);

}  // namespace korset::ui
