// SPDX-License-Identifier: MIT
#include "actions/hints.h"

#include <vector>

#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"

namespace korset {

void RefreshHintDisplays(Player& p) {
  // The hint variables are found once, not once per label.
  const std::vector<std::string_view> hint_vars = HintVarNames(p.app());
  if (hint_vars.empty()) return;
  const std::string hint = p.values().hint;
  for (ControlRec* c : ControlsShowing(p, hint_vars))
    if (c->kind == static_cast<std::int32_t>(ControlKind::Label) && c->window)
      c->window->SetText(hint);
}

void SetHintText(Player& p, std::string_view text) {
  p.values().hint.assign(text.substr(0, kMaxHintText));
  RefreshHintDisplays(p);
}

bool ShowControlHint(Player& p, const ControlRec& c) {
  if (c.hint_name.empty()) return false;
  GetValue(p, c.hint_name);  // a read leaves its text in the hint text too
  RefreshHintDisplays(p);
  return true;
}

void HideControlHint(Player& p) {
  SetHintText(p, "");
}

void ShowMenuHint(Player& p, const MenuItemRec& item) {
  p.values().hint.clear();
  if (!item.hint.empty()) GetValue(p, item.hint);
  RefreshHintDisplays(p);
}

}  // namespace korset
