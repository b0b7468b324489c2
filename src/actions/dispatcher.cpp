// SPDX-License-Identifier: MIT
#include "actions/dispatcher.h"

#include <new>

#include "actions/action_kinds.h"
#include "actions/app_ops.h"
#include "appfile/app_file.h"
#include "appfile/named_values.h"

namespace korset {

namespace {

void RunActionsOfLevel(Player& p, std::string_view event) {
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
    // Files and records size what an action allocates; when memory runs out
    // the action fails, the user is told and the run ends, and the player
    // goes on with the memory freed by the unwinding.
    RunFlow flow;
    try {
      flow = kind->run(p, action);
    } catch (const std::bad_alloc&) {
      p.host().ShowErrorBox(kErrorAllocateMemory);
      return;
    }
    if (flow == RunFlow::End) return;
  }
}

}  // namespace

void RunActions(Player& p, std::string_view event) {
  // The innermost run is dropped and every run around it goes on: the
  // application keeps working, without what it asked of this level.
  const NestedLevel level(p.run_nesting(), p, event);
  if (level.entered()) RunActionsOfLevel(p, event);
}

void RunNamed(Player& p, WindowHandle owner, std::string_view name) {
  const std::string key(name);
  const NestedLevel level(p.run_nesting(), p, key);
  if (!level.entered()) return;
  if (OpenDialogByName(p, owner, key)) return;
  if (ShowMessageBox(p, owner, key)) return;
  RunActionsOfLevel(p, key);
}

}  // namespace korset
