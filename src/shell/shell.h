// SPDX-License-Identifier: MIT
#pragma once

// What the parts of the shell share: the form context (Player, code page,
// fonts, colours, bitmaps), the player's options and the main window.

#include <QPoint>

#include "look/form_context.h"
#include "shell/options.h"

namespace korset::ui {

class MainWindow;

class Shell : public FormContext {
 public:
  explicit Shell(const Options& options);

  const Options& options() const { return options_; }

  MainWindow* main_window() const { return main_window_; }
  void set_main_window(MainWindow* w) { main_window_ = w; }

  void ShowPointerPosition(QPoint pos) override;

  /// The open form named `name`, or null.
  Form* OpenFormNamed(std::string_view name) const;

 private:
  const Options& options_;
  MainWindow* main_window_ = nullptr;
};

}  // namespace korset::ui
