// SPDX-License-Identifier: MIT
#include "console_loop.h"

#include <algorithm>
#include <ctime>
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

namespace {

LocalTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

void ConsoleLoop::Wait(int ms, const std::function<bool()>& done) {
  Drain();
  if (done && done()) return;
  const long long end = now_ms_ + std::max(ms, 0);
  while (!closed()) {
    // The timer due first; of two due at once, the one started first.
    const auto next = std::min_element(next_tick_ms_.begin(), next_tick_ms_.end());
    if (*next > end) break;
    const std::size_t i = static_cast<std::size_t>(next - next_tick_ms_.begin());
    now_ms_ = *next;
    *next += kSessionTimers[i].period_ms;
    session_.Tick(kSessionTimers[i].timer, LocalNow());
    Drain();
    if (done && done()) return;
  }
  now_ms_ = end;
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
