// SPDX-License-Identifier: MIT
// Kinds whose window classes are still to come: their creation fails as a
// kind without a class does (error box 7).

#include "controls/controls.h"
#include "controls/marquee_steps.h"

namespace korset::ui {


}  // namespace korset::ui
