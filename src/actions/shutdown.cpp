// SPDX-License-Identifier: MIT
#include "actions/shutdown.h"

#include "actions/app_ops.h"
#include "actions/dispatcher.h"

namespace korset {

void CloseApplication(Player& p, WindowHandle main_child) {
  // A copy: the close name's actions may change the header.
  const std::string on_close = p.app().header.on_close;
  if (!on_close.empty()) RunNamed(p, main_child, on_close);
  StopSound(p);
}

}  // namespace korset
