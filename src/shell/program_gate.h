// SPDX-License-Identifier: MIT
#pragma once

// Whether an application may start the program it asks for: the answer the
// user gave for good, else the user's answer now. A downloaded application
// must never run a command on the user's machine unasked.

#include <filesystem>
#include <functional>

#include "shell/program_answers.h"
#include "shell/program_request.h"

namespace korset::ui {

class ProgramGate {
 public:
  /// Puts the question to the user and returns the answer.
  using Asker = std::function<ProgramAnswer(const ProgramRequest&)>;

  ProgramGate(ProgramAnswers answers, std::filesystem::path app_file, Asker ask)
      : answers_(std::move(answers)), app_file_(std::move(app_file)), ask_(std::move(ask)) {}

  /// True when `request` may start now. Asks unless an answer was kept, and
  /// keeps "always" and "never". A start asked for while the question is
  /// open (by names running under it) is refused, not asked on top of it.
  bool MayStart(const ProgramRequest& request);

  const std::filesystem::path& app_file() const { return app_file_; }

 private:
  ProgramAnswers answers_;
  std::filesystem::path app_file_;
  Asker ask_;
  bool asking_ = false;
};

}  // namespace korset::ui
