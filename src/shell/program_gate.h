// SPDX-License-Identifier: MIT
#pragma once

// Whether an application may reach outside itself (start the program it
// asks for, use a file outside its folder): the answer the user gave for
// good, else the user's answer now. A downloaded application must never run
// a command on the user's machine, or touch the user's files, unasked.

#include <filesystem>
#include <functional>

#include "platform/host.h"
#include "shell/program_answers.h"
#include "shell/program_request.h"

namespace korset::ui {

/// The kept answer, else the one `ask` gets now (kept when it is "always"
/// or "never"). A question asked while one is open (by names running under
/// it) is refused, not asked on top of it.
class AnswerGate {
 public:
  AnswerGate(ProgramAnswers answers, std::filesystem::path app_file)
      : answers_(std::move(answers)), app_file_(std::move(app_file)) {}

  bool Allows(const std::function<ProgramAnswer()>& ask);
  const std::filesystem::path& app_file() const { return app_file_; }

 private:
  ProgramAnswers answers_;
  std::filesystem::path app_file_;
  bool asking_ = false;
};

class ProgramGate {
 public:
  /// Puts the question to the user and returns the answer.
  using Asker = std::function<ProgramAnswer(const ProgramRequest&)>;

  ProgramGate(ProgramAnswers answers, std::filesystem::path app_file, Asker ask)
      : gate_(std::move(answers), std::move(app_file)), ask_(std::move(ask)) {}

  /// True when `request` may start now.
  bool MayStart(const ProgramRequest& request);

  const std::filesystem::path& app_file() const { return gate_.app_file(); }

 private:
  AnswerGate gate_;
  Asker ask_;
};

/// The same for files outside the application's folder; the answers are
/// kept beside those about programs.
class OutsideFileGate {
 public:
  using Asker = std::function<ProgramAnswer(const std::filesystem::path&, FileAccess)>;

  OutsideFileGate(ProgramAnswers answers, std::filesystem::path app_file, Asker ask)
      : gate_(std::move(answers), std::move(app_file)), ask_(std::move(ask)) {}

  bool MayUse(const std::filesystem::path& file, FileAccess access);

 private:
  AnswerGate gate_;
  Asker ask_;
};

}  // namespace korset::ui
