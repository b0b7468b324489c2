// SPDX-License-Identifier: MIT
#include "actions/dialog_template.h"

namespace korset {

// Chooses the empty template a dialog is created from: a nonzero caption_template overrides
// frame_style, and no_close matters only for style 7; style 3, for example, gives nullopt.
std::optional<DialogTemplate> DialogTemplateOf(const DialogRec& dialog) {
  if (dialog.caption_template != 0) return DialogTemplate::ForcedCaption;
  switch (dialog.frame_style) {
    case 1:
      return DialogTemplate::Plain;
    case 2:
      return DialogTemplate::Bordered;
    case 7:
      return dialog.no_close != 0 ? DialogTemplate::CaptionNoClose : DialogTemplate::Caption;
    default:
      return std::nullopt;
  }
}

}  // namespace korset
