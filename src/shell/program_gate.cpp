// SPDX-License-Identifier: MIT
#include "shell/program_gate.h"

namespace korset::ui {

// Turns a kept answer, or else one asked for now, into a yes or no; each gate wraps its own
// question in a callback that AnswerGate calls only when nothing is kept.
bool AnswerGate::Allows(const std::function<ProgramAnswer()>& ask) {
  if (std::optional<ProgramAnswer> kept = answers_.Remembered(app_file_))
    return *kept == ProgramAnswer::Always;
  if (asking_ || !ask) return false;
  asking_ = true;
  const ProgramAnswer answer = ask();
  asking_ = false;
  answers_.Remember(app_file_, answer);
  return answer == ProgramAnswer::RunOnce || answer == ProgramAnswer::Always;
}

bool ProgramGate::MayStart(const ProgramRequest& request) {
  if (request.empty()) return false;
  // With nobody to ask, only a kept "always" lets the request through.
  if (!ask_) return gate_.Allows(nullptr);
  return gate_.Allows([&] { return ask_(request); });
}

bool OutsideFileGate::MayUse(const std::filesystem::path& file, FileAccess access) {
  if (!ask_) return gate_.Allows(nullptr);
  return gate_.Allows([&] { return ask_(file, access); });
}

}  // namespace korset::ui
