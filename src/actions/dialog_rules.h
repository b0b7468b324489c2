// SPDX-License-Identifier: MIT
#pragma once

// How a dialog is made, opened and closed: which empty template its record
// chooses, whether it opens at all and how, what each way of closing it
// does, and where a centred window goes. The same for every front end.

#include <array>
#include <cstdint>
#include <optional>

#include "actions/window_layout.h"
#include "appfile/records.h"
#include "platform/string_table.h"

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

enum class DialogMode { Modal, Modeless, DoesNotOpen };
DialogMode DialogModeOf(const DialogRec& d);

/// The ways a dialog is asked to close, and the ways it goes unasked.
enum class DialogCloseRequest {
  CloseBox,           ///< the user clicked the close box
  Escape,             ///< the user pressed Esc
  Action,             ///< the close action
  OwnerGone,          ///< the dialog that opened it goes
  ApplicationClosed,  ///< the application closes
};

/// What a request to close does before the dialog goes. Whenever the dialog
/// does go, it goes by kDialogGoingSteps, whose closing name runs once more.
struct DialogCloseSteps {
  bool run_on_close = false;  ///< run `on_close` now, before deciding
  bool close = false;         ///< the dialog closes
};
DialogCloseSteps DialogCloseStepsOf(const DialogRec& d, DialogCloseRequest request);

/// What a dialog's going does, in order, whatever made it go.
enum class DialogGoingStep {
  CloseOwnedWindows,  ///< the windows it owns close
  /// The open dialogs it opened go, newest first, each by these same steps
  /// (DialogCloseRequest::OwnerGone): a dialog's own dialogs always go
  /// before it, as they opened after it.
  CloseOwnedDialogs,
  /// Its closing name runs, once, while its own controls still exist (unless
  /// the application's close has taken every control before).
  RunOnClose,
  End,  ///< it ends: it is no longer open, and a modal one's loop returns
};
inline constexpr std::array<DialogGoingStep, 4> kDialogGoingSteps = {
    DialogGoingStep::CloseOwnedWindows, DialogGoingStep::CloseOwnedDialogs,
    DialogGoingStep::RunOnClose, DialogGoingStep::End};

/// The place of a window of `window`'s size centred over `reference` and
/// kept on a screen of `screen_width` × `screen_height` (left and top edges
/// first).
WindowPlace CentreWindow(const WindowPlace& window, const WindowRect& reference,
                         std::int32_t screen_width, std::int32_t screen_height);

}  // namespace korset
