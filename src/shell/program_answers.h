// SPDX-License-Identifier: MIT
#pragma once

// The "always" and "never" answers the user gave, per application file, in
// an INI file of the user's configuration: one key per question (starting
// programs, using files outside the application's folder), side by side.

#include <QString>
#include <filesystem>
#include <optional>

#include "shell/program_request.h"

namespace korset::ui {

class ProgramAnswers {
 public:
  /// The question about starting programs.
  static constexpr char kPrograms[] = "answer";
  /// The question about files outside the application's folder.
  static constexpr char kOutsideFiles[] = "outside_files";

  /// Answers to the question `topic` kept in the INI file `file` (made when
  /// the first is kept).
  explicit ProgramAnswers(QString file, QString topic = kPrograms)
      : file_(std::move(file)), topic_(std::move(topic)) {}

  /// The player's own file: programs.ini in the user's configuration folder
  /// of korset ($XDG_CONFIG_HOME/korset, usually ~/.config/korset).
  static QString DefaultFile();

  /// The key of an application file: a hash of its canonical path. An
  /// application that is moved or renamed is asked again at its new place,
  /// and its old answers stay behind under the old key (a different file
  /// copied to the old place would find them).
  static QString KeyOf(const std::filesystem::path& app_file);

  /// The remembered answer (Always or Never) for `app_file`, if any.
  std::optional<ProgramAnswer> Remembered(const std::filesystem::path& app_file) const;
  /// Keeps Always or Never for `app_file`; other answers are not kept.
  void Remember(const std::filesystem::path& app_file, ProgramAnswer answer);

  const QString& file() const { return file_; }

 private:
  QString file_;
  QString topic_;
};

}  // namespace korset::ui
