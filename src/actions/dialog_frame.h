// SPDX-License-Identifier: MIT
#pragma once

// A dialog as a front end makes it: the empty template its record chooses
// (with or without a caption and a close box), how it is shown, the ways it
// can be asked to close, and where a centred window goes. When it opens and
// what closing it does are the session's (session/dialog_opening.h,
// session/dialog_life.h).

#include <cstdint>
#include <optional>

#include "actions/window_layout.h"
#include "appfile/records.h"

namespace korset {

/// The program's empty dialog templates, by their resource ids.
enum class DialogTemplate : std::int32_t {
  Caption = 101,         ///< caption with a close box
  ThinBorder = 109,      ///< a one-pixel border, no caption
  Borderless = 110,      ///< no border, no caption
  CaptionAlways = 111,   ///< caption with a close box, whatever the frame style
  CaptionNoClose = 114,  ///< caption without a close box; not visible when made
};

/// The template `d` is made from; nullopt when its frame style names none
/// (the dialog cannot be created).
std::optional<DialogTemplate> DialogTemplateOf(const DialogRec& d);

/// True when the template has a close box.
bool HasCloseBox(DialogTemplate t);
/// True when the template has a caption.
bool HasCaption(DialogTemplate t);

/// How a dialog is shown, once the session has decided that it opens.
enum class DialogMode { Modal, Modeless, DoesNotOpen };

/// The ways a dialog is asked to close, and the ways it goes unasked.
enum class DialogCloseRequest {
  CloseBox,           ///< the user clicked the close box
  Escape,             ///< the user pressed Esc
  Action,             ///< the close action
  OwnerGone,          ///< the dialog that opened it goes
  ApplicationClosed,  ///< the application closes
};

/// The place of a window of `window`'s size centred over `reference` and
/// kept on a screen of `screen_width` × `screen_height` (left and top edges
/// first).
WindowPlace CentreWindow(const WindowPlace& window, const WindowRect& reference,
                         std::int32_t screen_width, std::int32_t screen_height);

}  // namespace korset
