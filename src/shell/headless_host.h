// SPDX-License-Identifier: MIT
#pragma once

// The host of a --headless run: everything of QtHost, except that nothing
// blocks or reaches outside the run. Boxes, sounds and programs become lines
// of a log; file and printer dialogs take their answers from the script.

#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "shell/qt_host.h"

namespace korset::ui {

/// The script's answer to the next file or printer dialog.
struct DialogAnswer {
  enum class Kind { Cancel, File, Print } kind = Kind::Cancel;
  /// The file chosen (File), or the PDF file printed to (Print).
  QString path;
};

class HeadlessHost : public QtHost {
 public:
  using Log = std::function<void(const QString&)>;

  /// Logs to `log`, or to standard output without one.
  explicit HeadlessHost(Shell& shell, Log log = {});

  /// Whether files outside the application's folder may be used; each use
  /// is logged either way.
  void set_allow_outside_files(bool allow) { allow_outside_files_ = allow; }

  void set_log(Log log) { log_ = std::move(log); }

  /// The answer of the next dialog, whichever comes: a file dialog takes a
  /// File answer, a printer dialog a Print answer. A dialog with no answer
  /// left, or whose answer is of the other kind, is cancelled.
  void AnswerDialog(DialogAnswer answer) { answers_.push_back(std::move(answer)); }

  void ShowStartErrorBox(int id, const QString& detail) override;
  void PlayWave(const std::filesystem::path& file, bool loop) override;
  void StopSound() override;
  void RunProgram(std::string_view command_line) override;
  bool MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) override;
  std::optional<std::string> ChooseFile(FileDialog kind, WindowHandle owner, std::string_view title,
                                        std::string_view filter_description,
                                        std::string_view filter_pattern,
                                        std::string_view initial_name) override;

 protected:
  std::unique_ptr<PrinterJob> AskForPrinterJob(const QString& document_name) override;
  void Note(const QString& line) override;
  void ShowBox(QWidget* owner, MessageIcon icon, const QString& caption,
               const QString& text) override;

 private:
  /// The next answer if it is of `kind`; nullopt (cancel) otherwise.
  std::optional<QString> TakeAnswer(DialogAnswer::Kind kind, QString& note);

  Log log_;
  std::deque<DialogAnswer> answers_;
  bool allow_outside_files_ = false;
};

}  // namespace korset::ui
