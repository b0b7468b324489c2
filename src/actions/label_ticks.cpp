// SPDX-License-Identifier: MIT
#include "actions/label_ticks.h"

#include <cstdio>

#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"

namespace korset {
namespace {
bool IsLabel(const ControlRec& c) {
  return c.kind == static_cast<std::int32_t>(ControlKind::Label);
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
  for (ControlRec& c : p.app().controls) {
    if (!IsLabel(c) || !c.window || !TextVarIsTime(p.app(), c.content)) continue;
    c.window->SetText(clock);
    if (c.transparent) c.window->InvalidateBehind();
  }
}

void TickBlink(Player& p) {
  for (ControlRec& c : p.app().controls) {
    if (!IsLabel(c) || c.colour3.blue != 1 || !c.window) continue;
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
}

}  // namespace korset
