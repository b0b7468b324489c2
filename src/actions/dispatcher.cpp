// SPDX-License-Identifier: MIT
#include "actions/dispatcher.h"

#include <cstdio>
#include <new>

#include "actions/action_kinds.h"
#include "actions/app_ops.h"
#include "appfile/app_file.h"
#include "appfile/named_values.h"

namespace korset {

namespace {

// One level of nested runs for as long as it lives; `entered` is false when
// the run would nest too deep and must not start.
class RunLevel {
 public:
  RunLevel(Player& p, std::string_view name) : p_(p), entered_(p.EnterRun()) {
    if (entered_) return;
    // The innermost run is dropped and every run around it goes on: the
    // application keeps working, without what it asked of this level.
    const std::string line =
        "korset: names run inside one another more than " + std::to_string(kMaxRunDepth) +
        " deep: " + p.codec().ToUtf8(name.substr(0, kMaxEventName)) + " did not run";
    std::fprintf(stderr, "%s\n", line.c_str());
    p.Trace(line);
  }
  ~RunLevel() {
    if (entered_) p_.LeaveRun();
  }
  RunLevel(const RunLevel&) = delete;
  RunLevel& operator=(const RunLevel&) = delete;
  bool entered() const { return entered_; }

 private:
  Player& p_;
  bool entered_;
};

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
  const RunLevel level(p, event);
  if (level.entered()) RunActionsOfLevel(p, event);
}

void RunNamed(Player& p, WindowHandle owner, std::string_view name) {
  const std::string key(name);
  const RunLevel level(p, key);
  if (!level.entered()) return;
  if (OpenDialogByName(p, owner, key)) return;
  if (ShowMessageBox(p, owner, key)) return;
  RunActionsOfLevel(p, key);
}

}  // namespace korset
