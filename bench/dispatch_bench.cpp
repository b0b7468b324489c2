// SPDX-License-Identifier: MIT
// The cost of one event with three matching actions, in action lists of
// 1,000 and 100,000 records: the second should stay within twice the first.

#include <benchmark/benchmark.h>

#include <string>

#include "actions/dispatcher.h"
#include "platform/null_host.h"
#include "state/player.h"

namespace korset {
namespace {

Application ActionList(std::size_t count) {
  Application app;
  app.int_vars.push_back({});
  app.int_vars[0].name = "counter";
  app.int_vars.push_back({});
  app.int_vars[1].name = "one";
  app.int_vars[1].value = 1;
  app.actions.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    ActionRec& a = app.actions[i];
    a.name = "event_" + std::to_string(i % 997);
    a.kind = 159;  // add one to the counter
    a.target = "one";
    a.operand = "counter";
  }
  // The three that answer the event, spread over the list.
  for (std::size_t i : {count / 10, count / 2, count - 1}) app.actions[i].name = "clicked";
  return app;
}

void BM_RunEvent(benchmark::State& state) {
  NullHost host;
  Player player(ActionList(static_cast<std::size_t>(state.range(0))), ".", host);
  for (auto _ : state) RunActions(player, "clicked");
  benchmark::DoNotOptimize(player.app().int_vars[0].value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunEvent)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace korset
