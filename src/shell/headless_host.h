// SPDX-License-Identifier: MIT
#pragma once

// The host of a --headless run: everything of QtHost, except that nothing
// blocks or reaches outside the run. Boxes, sounds and programs become lines
// of a log; file and printer dialogs take their answers from the script.

#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>

#include "script/script_answers.h"
#include "shell/qt_host.h"

namespace korset::ui {

class HeadlessHost : public QtHost {
 public:
  using Log = std::function<void(const QString&)>;

  /// Logs to `log`, or to standard output without one.
  explicit HeadlessHost(Shell& shell, Log log = {});

  /// Whether files outside the application's folder may be used; each use
  /// is logged either way.
  void set_allow_outside_files(bool allow) { allow_outside_files_ = allow; }

  void set_log(Log log) { log_ = std::move(log); }

  /// The answer of the next dialog, whichever comes: a file dialog or a
  /// page's file chooser takes a File answer, a printer dialog a Print
  /// answer, a page's confirm() an Ok answer, its prompt() a Text answer
  /// (or Ok, for the text it offered). A dialog with no answer left, or
  /// whose answer is of another kind, is cancelled; a page's alert() takes
  /// any answer, or none, as its OK.
  void AnswerDialog(ScriptAnswer answer) { answers_.Add(std::move(answer)); }

  void ShowStartErrorBox(int id, const QString& detail) override;
  void PlayWave(const std::filesystem::path& file, bool loop) override;
  void StopSound() override;
  void RunProgram(std::string_view command_line) override;
  bool MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) override;
  std::optional<std::string> ChooseFile(FileDialog kind, WindowHandle owner, std::string_view title,
                                        std::string_view filter_description,
                                        std::string_view filter_pattern,
                                        std::string_view initial_name) override;
  PageBoxAnswer ShowPageBox(QWidget& browser, const PageBox& box) override;

 protected:
  std::unique_ptr<PrinterJob> AskForPrinterJob(const QString& document_name) override;
  void Note(const QString& line) override;
  void ShowBox(QWidget* owner, MessageIcon icon, const QString& caption,
               const QString& text) override;

 private:
  /// The next answer if it is of a kind in `takes`; nullopt (cancel)
  /// otherwise, `note` then saying why.
  std::optional<ScriptAnswer> TakeAnswer(const std::vector<ScriptAnswer::Kind>& takes,
                                         QString& note);

  Log log_;
  ScriptAnswers answers_;
  bool allow_outside_files_ = false;
};

}  // namespace korset::ui
