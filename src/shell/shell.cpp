// SPDX-License-Identifier: MIT
#include "shell/shell.h"

#include "shell/main_window.h"

namespace korset::ui {

Shell::Shell(const Options& options) : FormContext(options.codec), options_(options) {}

void Shell::ShowPointerPosition(QPoint pos) {
  if (main_window_) main_window_->ShowPointerPosition(pos);
}

}  // namespace korset::ui
