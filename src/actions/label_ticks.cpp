// SPDX-License-Identifier: MIT
#include "actions/label_ticks.h"

#include <cstdio>
#include <vector>

#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"

namespace korset {
namespace {

// Updates the text of open labels on timer ticks. TickClock writes one ready-made time string to
// the labels bound to a time variable, while TickBlink walks the whole control list and toggles
// the labels whose colour3.blue is 1. Both pass over labels without a window, because the helpers
// use the window unchecked.
bool IsOpenLabel(const ControlRec& c) {
  return c.kind == static_cast<std::int32_t>(ControlKind::Label) && c.window;
}

void ShowClock(ControlRec& c, const std::string& clock) {
  c.window->SetText(clock);
  if (c.transparent) c.window->InvalidateBehind();
}

void Blink(Player& p, ControlRec& c) {
  // The window's own text is the blink state: a label showing text is blanked, and an empty one
  // has its value read again, so a changed value appears at the next lit phase. Either way the
  // scratch text is overwritten.
  p.SetScratch(c.window->Text());
  if (!p.values().scratch.empty()) {
    c.window->SetText("");
  } else {
    GetValue(p, c.content);
    c.window->SetText(p.values().scratch);
    c.colour3.green = 0;  // blink phase
  }
  c.window->InvalidateBehind();
  c.window->Invalidate(true);
}

}  // namespace

std::string MakeClockText(int hour, int minute, int second) {
  const char* suffix = hour >= 12 ? "PM" : "AM";
  int shown = hour > 12 ? hour - 12 : hour == 0 ? 12 : hour;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %s", shown % 100, minute % 100, second % 100,
                suffix);
  return buf;
}

void TickClock(Player& p, const std::string& clock) {
  // The time variables are found once per tick rather than once per label.
  const std::vector<std::string_view> time_vars = TimeVarNames(p.app());
  if (time_vars.empty()) return;
  for (ControlRec* c : ControlsShowing(p, time_vars))
    if (IsOpenLabel(*c)) ShowClock(*c, clock);
}

void TickBlink(Player& p) {
  auto& controls = p.app().controls;
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (IsOpenLabel(controls[i]) && controls[i].colour3.blue == 1) Blink(p, controls[i]);
}

}  // namespace korset
