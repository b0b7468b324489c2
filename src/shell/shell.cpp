// SPDX-License-Identifier: MIT
#include "shell/shell.h"

#include "forms/form.h"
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

Form* Shell::OpenFormNamed(std::string_view name) const {
  for (Form* form : open_forms())
    if (form->form_name() == name) return form;
  return nullptr;
}

}  // namespace korset::ui
