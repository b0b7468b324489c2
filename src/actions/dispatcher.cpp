// SPDX-License-Identifier: MIT
#include "actions/dispatcher.h"

#include <new>

#include "actions/action_kinds.h"
#include "actions/app_ops.h"
#include "appfile/app_file.h"
#include "appfile/named_values.h"
#include "state/ask_user.h"

namespace korset {

namespace {

// Where a run stands: the name it runs, the position of its next action
// among the actions of that name, the answers an earlier try of that
// action had, and the wait that ends with the run (0 until it first waits).
struct RunPlace {
  std::string name;
  std::size_t next = 0;
  std::vector<UserAnswer> replay;
  WaitId done = 0;
};

WaitId RunFrom(Player& p, RunPlace place);

WaitId Finish(Player& p, const RunPlace& place) {
  if (place.done) p.waits().Answer(place.done);
  return 0;
}

// The run waits for `ids`; once they are answered it goes on from `place`,
// a question's answer kept for the action that asked it.
WaitId Park(Player& p, RunPlace place, std::vector<WaitId> ids, bool asked) {
  UserWaits& waits = p.waits();
  if (!place.done) place.done = waits.Open();
  const WaitId done = place.done;
  waits.NoteShown(done);
  waits.When(std::move(ids),
             [&p, place = std::move(place), asked](const std::vector<UserAnswer>& answers) mutable {
               if (asked) place.replay.push_back(answers.front());
               const NestedLevel level(p.run_nesting(), p, place.name);
               if (level.entered())
                 RunFrom(p, std::move(place));
               else
                 Finish(p, place);
             });
  return done;
}

WaitId RunFrom(Player& p, RunPlace place) {
  const std::vector<std::uint32_t>& indices = p.ActionsNamed(place.name);
  UserWaits& waits = p.waits();
  for (; place.next < indices.size(); ++place.next) {
    const std::uint32_t index = indices[place.next];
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
    RunFlow flow = RunFlow::Continue;
    WaitId asked = 0;
    bool out_of_memory = false;
    waits.BeginAction(std::move(place.replay));
    place.replay.clear();
    try {
      flow = kind->run(p, action);
    } catch (const AskedLater& later) {
      asked = later.question;
    } catch (const std::bad_alloc&) {
      out_of_memory = true;
    }
    std::vector<UserAnswer> kept = waits.TakeKept();
    std::vector<WaitId> shown = waits.EndAction();
    if (asked) {
      // The action runs again with its answers; the boxes it showed before
      // the question it shows again.
      for (WaitId id : shown) waits.Forget(id);
      place.replay = std::move(kept);
      return Park(p, std::move(place), {asked}, true);
    }
    if (out_of_memory) {
      for (WaitId id : shown) waits.Forget(id);
      AskErrorBox(p, kErrorAllocateMemory);
      return Finish(p, place);
    }
    if (!shown.empty()) {
      place.next = flow == RunFlow::End ? indices.size() : place.next + 1;
      return Park(p, std::move(place), std::move(shown), false);
    }
    if (flow == RunFlow::End) break;
  }
  return Finish(p, place);
}

WaitId RunLevel(Player& p, std::string_view event) {
  // A private copy: callers often pass the scratch text, which the actions
  // overwrite.
  RunPlace place;
  place.name = std::string(event.substr(0, kMaxEventName));
  if (p.tracing()) p.Trace("run " + p.codec().ToUtf8(place.name));
  return RunFrom(p, std::move(place));
}

}  // namespace

WaitId RunActions(Player& p, std::string_view event) {
  // The innermost run is dropped and every run around it goes on: the
  // application keeps working, without what it asked of this level.
  const NestedLevel level(p.run_nesting(), p, event);
  return level.entered() ? RunLevel(p, event) : 0;
}

WaitId RunNamed(Player& p, WindowHandle owner, std::string_view name) {
  const std::string key(name);
  const NestedLevel level(p.run_nesting(), p, key);
  if (!level.entered()) return 0;
  return WaitsOf(p, [&] {
    if (!OpenDialogByName(p, owner, key) && !ShowMessageBox(p, owner, key)) RunLevel(p, key);
  });
}

WaitId WaitsOf(Player& p, const std::function<void()>& step) {
  UserWaits& waits = p.waits();
  waits.BeginStep();
  step();
  std::vector<WaitId> left = waits.EndAction();
  if (left.empty()) return 0;
  if (left.size() == 1) {
    waits.NoteShown(left.front());
    return left.front();
  }
  const WaitId done = waits.Open();
  waits.NoteShown(done);
  waits.When(std::move(left),
             [&p, done](const std::vector<UserAnswer>&) { p.waits().Answer(done); });
  return done;
}

void AfterWait(Player& p, WaitId wait, std::function<void()> then) {
  if (!wait) return then();
  p.waits().When({wait}, [then = std::move(then)](const std::vector<UserAnswer>&) { then(); });
}

}  // namespace korset
