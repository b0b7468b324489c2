// SPDX-License-Identifier: MIT
#include "session/shutdown.h"

#include "actions/app_ops.h"
#include "actions/dispatcher.h"

namespace korset {

void CloseApplication(Player& p, WindowHandle main_child, ClosingDesktop& desktop) {
  // A copy: the close name's actions may change the header.
  const std::string on_close = p.app().header.on_close;
  const WaitId run = on_close.empty() ? 0 : RunNamed(p, main_child, on_close);
  // The windows go once the close name's run has ended, boxes answered.
  AfterWait(p, run, [&p, &desktop] {
    // The dialogs' closing names run as their windows go: a dialog they
    // name would open over a main window that is going.
    p.set_closed();
    desktop.DestroyControls();
    desktop.DestroyWindows();
    desktop.DestroyDialogs();
    StopSound(p);
  });
}

}  // namespace korset
