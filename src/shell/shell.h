// SPDX-License-Identifier: MIT
#pragma once

// What the parts of the shell share: the form context (Player, code page,
// fonts, colours, bitmaps), the player's options and the main window.

#include <QPoint>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "forms/form_context.h"
#include "shell/options.h"

namespace korset::ui {

class MainWindow;

class Shell : public FormContext {
 public:
  explicit Shell(const Options& options);

  const Options& options() const { return options_; }
  bool headless() const { return options_.headless; }

  MainWindow* main_window() const { return main_window_; }
  void set_main_window(MainWindow* w) { main_window_ = w; }

  void ShowPointerPosition(QPoint pos) override;

  /// One line of the headless log (message boxes, dialogs, sounds …).
  void Log(const QString& line) const;
  void set_log(std::function<void(const QString&)> log) { log_ = std::move(log); }

  /// Answers that a script gives to the dialogs of a headless run.
  std::deque<std::optional<QString>>& file_answers() { return file_answers_; }

 private:
  const Options& options_;
  MainWindow* main_window_ = nullptr;
  std::function<void(const QString&)> log_;
  std::deque<std::optional<QString>> file_answers_;
};

}  // namespace korset::ui
