// SPDX-License-Identifier: MIT
#pragma once

// How a dialog opens and closes: whether it opens at all and how, what each
// way of closing it does, and the order of its going. The session decides
// by them; a front end only carries out what the session asks.

#include <array>

#include "actions/dialog_frame.h"
#include "appfile/records.h"

namespace korset {

/// How `d` opens.
DialogMode DialogModeOf(const DialogRec& d);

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

}  // namespace korset
