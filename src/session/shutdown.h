// SPDX-License-Identifier: MIT
#pragma once

// Closing the application: what runs, and in which order the desktop takes
// its windows down.

#include "state/player.h"

namespace korset {

/// What a front end takes down when the application closes, each when told.
class ClosingDesktop {
 public:
  /// Every control of every open form loses its window.
  virtual void DestroyControls() = 0;
  /// The window of every window record that has one goes.
  virtual void DestroyWindows() = 0;
  /// Every open dialog goes (DialogCloseRequest::ApplicationClosed), newest
  /// first, each by kDialogGoingSteps: its closing name runs once.
  virtual void DestroyDialogs() = 0;

 protected:
  ~ClosingDesktop() = default;
};

/// The main window closes, which cannot be refused: the header's close name
/// runs first (as a name the main child resolves), then the desktop takes
/// down the controls, the windows and the dialogs, in that order; from then
/// on no dialog opens. Last the sound stops. With a host that answers later
/// the windows go once the close name's run has ended, so `desktop` lives
/// as long as the application.
void CloseApplication(Player& p, WindowHandle main_child, ClosingDesktop& desktop);

}  // namespace korset
