// SPDX-License-Identifier: MIT
#pragma once

// Which of the player's empty dialog templates a dialog is created from.
// The template decides the frame: a caption, a close box, a border.

#include <optional>

#include "appfile/records.h"

namespace korset {

enum class DialogTemplate {
  Plain = 110,     ///< no caption, no border
  Bordered = 109,  ///< no caption, a thin border
  Caption = 101,   ///< caption and close box
  CaptionNoClose = 114,
  ForcedCaption = 111,  ///< caption and close box, whatever the frame style
};

/// The template of `dialog`, or nullopt when its frame style names none:
/// such a dialog cannot be created (error box 4).
std::optional<DialogTemplate> DialogTemplateOf(const DialogRec& dialog);

}  // namespace korset
