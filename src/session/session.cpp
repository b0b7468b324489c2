// SPDX-License-Identifier: MIT
#include "session/session.h"

#include "actions/click_rules.h"
#include "actions/dispatcher.h"
#include "actions/label_ticks.h"

namespace korset {

bool Session::RunPosted(SessionDesktop& desktop) {
  std::optional<PostedNames::Entry> next = player_.posted().Take();
  if (!next) return false;
  switch (next->kind) {
    case PostedNames::Entry::Kind::Close:
      desktop.CloseMainWindow();
      break;
    case PostedNames::Entry::Kind::Click:
      // A click posted to a window without a widget of its own ends as a
      // click of the user's does: its marks change, then its name is posted.
      ApplyClickToMarks(player_, *next->control);
      if (!next->control->click_name.empty()) player_.posted().PostName(next->control->click_name);
      break;
    case PostedNames::Entry::Kind::Name:
      if (next->window == 0) {
        RunNamed(player_, player_.host().FocusWindow(), next->name);
      } else if (desktop.WindowExists(next->window)) {
        RunNamed(player_, next->window, next->name);
      }
      break;
  }
  return true;
}

void Session::Close(ClosingDesktop& desktop) {
  if (closing_) return;
  closing_ = true;
  CloseApplication(player_, main_child_, desktop);
}

void Session::Tick(SessionTimer timer, const LocalTime& now) {
  switch (timer) {
    case SessionTimer::Slow:
      return TickSlow();
    case SessionTimer::Clock:
      return TickClock(now.hour, now.minute, now.second);
  }
}

void Session::TickSlow() {
  if (!player_.closed()) korset::TickBlink(player_);
}

void Session::TickClock(int hour, int minute, int second) {
  if (!player_.closed()) korset::TickClock(player_, MakeClockText(hour, minute, second));
}

}  // namespace korset
