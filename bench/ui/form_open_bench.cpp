// SPDX-License-Identifier: MIT
// Opening the player's main window with its main form and all its controls,
// up to the form's first paint, at 200, 2,000 and 20,000 controls. The plain
// Qt programs it is read against are in qt_form_open_bench.cpp.

#include <benchmark/benchmark.h>

#include "ui/main_window_open.h"
#include "ui/mixed_form.h"

namespace korset::bench {
namespace {

void OpenForm(benchmark::State& state, std::span<const Kind> kinds,
              Variables variables = Variables::Shared) {
  const int n = static_cast<int>(state.range(0));
  testing::TempDir dir("bench");
  const Application app = MixedFormApp(n, dir, kinds, variables);
  TimeMainWindowOpen(state, app, dir.path());
  state.counters["controls"] = n;
}

// The seven kinds, item files included: what the project's goal is about.
void BM_KorsetMixedForm(benchmark::State& state) {
  OpenForm(state, kMixedKinds);
}
// Labels, push buttons and edits only, to be read beside BM_QtLabelsButtonsEdits.
void BM_KorsetLabelsButtonsEdits(benchmark::State& state) {
  OpenForm(state, kSimpleKinds);
}

// The same, each control showing a variable of its own: a form of C controls
// over V variables should open in time growing with C + V.
void BM_KorsetOwnVariables(benchmark::State& state) {
  OpenForm(state, kSimpleKinds, Variables::OwnEach);
}

// The same, each control with a tooltip of its own as well.
void BM_KorsetOwnTooltips(benchmark::State& state) {
  OpenForm(state, kSimpleKinds, Variables::OwnEachAndTips);
}

BENCHMARK(BM_KorsetMixedForm)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorsetLabelsButtonsEdits)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorsetOwnVariables)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorsetOwnTooltips)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset::bench
