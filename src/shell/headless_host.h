// SPDX-License-Identifier: MIT
#pragma once

// The host of a --headless run: everything of QtHost, except that nothing
// blocks or reaches outside the run. Boxes, file dialogs, sounds, programs
// and printing become lines of a log; file dialogs take their answers from
// the script.

#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "shell/qt_host.h"

namespace korset::ui {

class HeadlessHost : public QtHost {
 public:
  using Log = std::function<void(const QString&)>;

  /// Logs to `log`, or to standard output without one.
  explicit HeadlessHost(Shell& shell, Log log = {});

  void set_log(Log log) { log_ = std::move(log); }

  /// The answer of the next file dialog: a path, or nullopt to cancel.
  /// A dialog with no answer left is cancelled.
  void AnswerFileDialog(std::optional<QString> answer) {
    file_answers_.push_back(std::move(answer));
  }

  void ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                      MessageIcon icon) override;
  void ShowStartErrorBox(int id, const QString& detail) override;
  void PlayWave(const std::filesystem::path& file, bool loop) override;
  void StopSound() override;
  void RunProgram(std::string_view command_line) override;
  std::optional<std::string> ChooseFile(FileDialog kind, WindowHandle owner, std::string_view title,
                                        std::string_view filter_description,
                                        std::string_view filter_pattern,
                                        std::string_view initial_name) override;
  void Print(const ControlRec& control, PrintSource source) override;

 protected:
  void Note(const QString& line) override;

 private:
  Log log_;
  std::deque<std::optional<QString>> file_answers_;
};

}  // namespace korset::ui
