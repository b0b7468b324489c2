// SPDX-License-Identifier: MIT
#include "shell/shell.h"

#include <cstdio>

#include "shell/main_window.h"

namespace korset::ui {

Shell::Shell(const Options& options) : FormContext(options.codec), options_(options) {
  log_ = [](const QString& line) { std::fprintf(stdout, "%s\n", line.toUtf8().constData()); };
}

void Shell::Log(const QString& line) const {
  if (log_) log_(line);
}

void Shell::ShowPointerPosition(QPoint pos) {
  if (main_window_) main_window_->ShowPointerPosition(pos);
}

}  // namespace korset::ui
