// SPDX-License-Identifier: MIT
#include "console_loop.h"

#include <ostream>

#include "console_host.h"

namespace korset::tool {

bool ConsoleLoop::Drain() {
  // An answer first: the run that waits for it goes on before anything
  // posted meanwhile, as it does under a host that answers at once.
  for (;;) {
    if (std::optional<ConsoleHost::GivenAnswer> given = host_.TakeAnswer()) {
      session_.Answer(given->question, std::move(given->answer));
      continue;
    }
    if (session_.player().posted().waiting().empty()) break;
    if (++steps_ > max_steps_) {
      out_ << "stopped after " << max_steps_ << " posted names (see --max-steps)\n";
      throw Runaway{};
    }
    session_.RunPosted(*this);
  }
  return !closed();
}

void ConsoleLoop::CloseMainWindow() {
  session_.Close(*this);
}

void ConsoleLoop::DestroyControls() {
  host_.DestroyControls();
}

void ConsoleLoop::DestroyWindows() {
  host_.DestroyWindows();
}

void ConsoleLoop::DestroyDialogs() {
  host_.DestroyDialogs();
}

}  // namespace korset::tool
