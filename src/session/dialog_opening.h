// SPDX-License-Identifier: MIT
#pragma once

// Whether and how a dialog opens when a name or an action opens it: the
// same for every front end, which only makes and shows the dialog.

#include "actions/dialog_frame.h"
#include "state/player.h"

namespace korset {

/// What a front end does to open a dialog.
class DialogOpener {
 public:
  /// Makes `d` from template `t` over the window of `owner` and opens it,
  /// modal or modeless.
  virtual void OpenNewDialog(const DialogRec& d, DialogTemplate t, DialogMode mode,
                             WindowHandle owner) = 0;

 protected:
  ~DialogOpener() = default;
};

/// True while a modal dialog is open: then no menu accelerator works, as
/// none does in a modal loop.
bool ModalDialogOpen(Player& p);

/// Whether form `form` takes the user's input: not while a modal dialog
/// opened from its top window is open. The top window of a window is the
/// dialog or main window it sits in; a modal dialog blocks only the window
/// that opened it.
bool TakesInput(Player& p, std::string_view form);

/// Opens dialog `d` for `owner`: one open already only takes the focus, a
/// dialog of mode 2 opens nothing, and one whose frame style names no
/// template shows error box 4.
void OpenDialog(Player& p, const DialogRec& d, WindowHandle owner, DialogOpener& opener);

}  // namespace korset
