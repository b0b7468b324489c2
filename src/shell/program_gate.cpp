// SPDX-License-Identifier: MIT
#include "shell/program_gate.h"

namespace korset::ui {

// Decides in order: an empty request is refused, a kept answer settles it unasked, a question
// already open or a missing asker refuses, and otherwise the user's answer counts.
bool ProgramGate::MayStart(const ProgramRequest& request) {
  if (request.empty()) return false;
  if (std::optional<ProgramAnswer> kept = answers_.Remembered(app_file_))
    return *kept == ProgramAnswer::Always;
  if (asking_ || !ask_) return false;
  asking_ = true;
  const ProgramAnswer answer = ask_(request);
  asking_ = false;
  answers_.Remember(app_file_, answer);
  return answer == ProgramAnswer::RunOnce || answer == ProgramAnswer::Always;
}

}  // namespace korset::ui
