// SPDX-License-Identifier: MIT
#include "session/shutdown.h"

#include "actions/app_ops.h"
#include "actions/dispatcher.h"

namespace korset {

void CloseApplication(Player& p, WindowHandle main_child, ClosingDesktop& desktop) {
  // A copy: the close name's actions may change the header.
  const std::string on_close = p.app().header.on_close;
  if (!on_close.empty()) RunNamed(p, main_child, on_close);
  // The dialogs' closing names run as their windows go: a dialog they name
  // would open over a main window that is going.
  p.set_closed();
  desktop.DestroyControls();
  desktop.DestroyWindows();
  desktop.DestroyDialogs();
  StopSound(p);
}

}  // namespace korset
