// SPDX-License-Identifier: MIT
#include "console_loop.h"

#include <ostream>

#include "actions/dispatcher.h"
#include "actions/shutdown.h"
#include "console_host.h"

namespace korset::tool {
namespace {

// The console opens no window: closing takes nothing down.
struct NoWindows final : ClosingDesktop {
  void DestroyControls() override {}
  void DestroyWindows() override {}
  void DestroyDialogs() override {}
};

}  // namespace

bool ConsoleLoop::Drain() {
  while (!closed_ && !host_.posted().empty()) {
    if (++steps_ > max_steps_) {
      out_ << "stopped after " << max_steps_ << " posted names (see --max-steps)\n";
      throw Runaway{};
    }
    ConsoleHost::Posted next = std::move(host_.posted().front());
    host_.posted().pop_front();
    if (next.close) {
      // Closing cannot be refused: the close name runs, then nothing more.
      NoWindows none;
      CloseApplication(player_, kConsoleMainChild, none);
      out_ << "closed\n";
      host_.posted().clear();
      closed_ = true;
    } else if (next.click) {
      host_.HandleClick(player_, *next.click);
    } else {
      RunNamed(player_, host_.FocusWindow(), next.name);
    }
  }
  return !closed_;
}

}  // namespace korset::tool
