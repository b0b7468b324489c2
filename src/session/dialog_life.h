// SPDX-License-Identifier: MIT
#pragma once

// One open dialog's life: its opening name, what each request to close it
// does, and its going (its windows, then the dialogs opened from it, newest
// first, then its closing name, once, then its end). The same for every
// front end, which holds the dialog's windows and carries out the steps.
// Which dialogs are open, and which was opened from which, is the Player's
// (state/open_dialogs.h): a life is open from its making to its end.

#include <functional>
#include <memory>
#include <vector>

#include "actions/dialog_frame.h"
#include "state/player.h"

namespace korset {

class DialogLife;

/// What the front end does for one open dialog.
class DialogSurface {
 public:
  /// The dialog's form, for which its names run.
  virtual WindowHandle FormHandle() = 0;
  /// The windows the dialog owns close.
  virtual void CloseOwnedWindows() = 0;
  /// The dialog becomes the active window, as an open dialog named again
  /// does.
  virtual void TakeFocus() = 0;
  /// The dialog ends: it is no longer open, a modal one's wait returns, and
  /// its windows go once the event that ended it is over (a handler of one
  /// of its controls may be running).
  virtual void End() = 0;

 protected:
  ~DialogSurface() = default;
};

class DialogLife {
 public:
  /// The dialog of `d` is open, opened from dialog `opened_from` (null:
  /// from the main window or a window).
  DialogLife(Player& p, const DialogRec& d, DialogSurface& surface,
             DialogLife* opened_from = nullptr)
      : player_(p), record_(d), surface_(surface) {
    p.open_dialogs().Add(self_, d, opened_from ? opened_from->self_ : DialogToken());
  }
  /// A life that goes leaves the open dialogs by itself (its token goes),
  /// even after the Player.
  ~DialogLife() = default;
  DialogLife(const DialogLife&) = delete;
  DialogLife& operator=(const DialogLife&) = delete;

  const DialogRec& record() const { return record_; }
  DialogSurface& surface() { return surface_; }
  /// True once the dialog has begun to go.
  bool closing() const { return closing_; }

  /// The dialog is shown, and a modal one's opener no longer takes input:
  /// its opening name runs, before the user can act on it.
  void RunOnOpen();
  /// Asks the dialog to close, or tells it that it goes
  /// (DialogCloseStepsOf); a second request while it goes does nothing.
  void RequestClose(DialogCloseRequest request);

 private:
  /// Runs `name` for the dialog's form; `then` once its run has ended (with
  /// a host that answers later, after the boxes it shows), if the dialog is
  /// still there.
  void RunName(const std::string& name, std::function<void()> then);
  /// The steps of its going from `step` on.
  void GoFrom(std::size_t step);

  Player& player_;
  const DialogRec& record_;
  DialogSurface& surface_;
  bool closing_ = false;
  /// Held by what waits to go on with this dialog: gone with it.
  DialogToken self_ = std::make_shared<DialogLife*>(this);
};

/// The dialogs of `open`, in the order they opened, go newest first, each
/// by `request`; one that has gone meanwhile is passed over.
void CloseDialogsNewestFirst(Player& p, const std::vector<DialogLife*>& open,
                             DialogCloseRequest request);
/// Every open dialog goes, newest first (the application closed).
void CloseEveryDialog(Player& p);

}  // namespace korset
