// SPDX-License-Identifier: MIT
#pragma once

namespace korset::ui {

class Form;

/// One step of every marquee of `form` that is not paused (the form's fast timer).
void StepMarquees(Form& form);

}  // namespace korset::ui
