// SPDX-License-Identifier: MIT
#include "shell/shell.h"

#include "shell/main_window.h"

namespace korset::ui {

Shell::Shell(const Options& options) : FormContext(options.codec), options_(options) {
  // Only the display's enlargement is smoothed: at scale 1 a stretched
  // bitmap keeps its pixels.
  set_smooth_bitmaps(options.scale > 1 && options.scale_filter == ScaleFilter::Smooth);
}

void Shell::ShowPointerPosition(QPoint pos) {
  if (main_window_) main_window_->ShowPointerPosition(pos);
}

}  // namespace korset::ui
