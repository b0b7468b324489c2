// SPDX-License-Identifier: MIT
#include "actions/dispatcher.h"

#include "actions/action_kinds.h"
#include "actions/app_ops.h"
#include "appfile/named_values.h"

namespace korset {

void RunActions(Player& p, std::string_view event) {
  // A private copy: callers often pass the scratch text, which the actions
  // overwrite.
  const std::string name(event.substr(0, kMaxEventName));
  if (p.tracing()) p.Trace("run " + p.codec().ToUtf8(name));
  for (std::uint32_t index : p.ActionsNamed(name)) {
    const ActionRec& action = p.app().actions[index];
    const ActionKindInfo* kind = ActionKind(action.kind);
    if (!kind) continue;
    if (p.tracing())
      p.Trace("  action " + std::to_string(index) + " " + std::string(kind->name) + " target=" +
              p.codec().ToUtf8(action.target) + " operand=" + p.codec().ToUtf8(action.operand) +
              " text=" + p.codec().ToUtf8(action.text) +
              " option=" + std::to_string(action.option));
    if (kind->run(p, action) == RunFlow::End) return;
  }
}

void RunNamed(Player& p, WindowHandle owner, std::string_view name) {
  const std::string key(name);
  if (OpenDialogByName(p, owner, key)) return;
  if (ShowMessageBox(p, owner, key)) return;
  RunActions(p, key);
}

}  // namespace korset
