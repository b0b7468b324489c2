// SPDX-License-Identifier: MIT
// Actions that find their records by name, in applications of 1,000 and
// 100,000 radio buttons in groups of five, each showing a variable of its
// own: a text written and shown by its one button, two integers added, a
// database record shown into its three variables, a click checking a button
// and unchecking the rest of its group. Each costs what it touches, so the
// time per action should be about the same at both sizes.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actions/click_rules.h"
#include "actions/variable_ops.h"
#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "database/record_ops.h"
#include "platform/memory_control_window.h"
#include "platform/null_host.h"
#include "platform/safe_file.h"
#include "state/player.h"

namespace korset {
namespace {

// `n` radio buttons in groups of five, each showing a text variable of its
// own and beside it an integer of the same number; a database whose three
// fields come last.
Application ManyNames(std::size_t n) {
  Application app;
  app.controls.resize(n);
  app.text_vars.resize(n + 1);
  app.int_vars.resize(n + 1);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    app.controls[i].name = "L" + k;
    app.controls[i].kind = static_cast<std::int32_t>(ControlKind::RadioButton);
    app.controls[i].option2 = 1;  // a click checks it and unchecks its group
    app.controls[i].group_name = "G" + std::to_string(i / 5);
    app.controls[i].content = "T" + k;
    app.text_vars[i].name = "T" + k;
    app.text_vars[i].capacity = 20;
    app.int_vars[i].name = "I" + k;
  }
  app.text_vars[n].name = "name";
  app.text_vars[n].capacity = 20;
  app.int_vars[n].name = "age";
  app.number_vars.resize(1);
  app.number_vars[0].name = "salary";
  app.databases.resize(1);
  app.databases[0].name = "PEOPLE";
  app.databases[0].record_size = 32;
  return app;
}

struct Running {
  explicit Running(std::size_t n) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korset_lookup_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::exit(1);
    dir = pattern;
    ReplaceFileContents(dir / "PEOPLE.REC", "name\nage\nsalary\n\n");
    std::string record(32, '\0');
    record.replace(0, 6, "person");
    ReplaceFileContents(dir / "PEOPLE.DBS", record + record);
    player = std::make_unique<Player>(ManyNames(n), dir, host);
    windows.resize(n);
    for (std::size_t i = 0; i < n; ++i) player->app().controls[i].window = &windows[i];
    DbOpen(*player, "PEOPLE");
  }
  ~Running() {
    player.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  NullHost host;
  std::vector<MemoryControlWindow> windows;
  std::unique_ptr<Player> player;
};

std::size_t Size(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

// The variable in the middle of the list.
std::string Middle(const char* prefix, const benchmark::State& state) {
  return prefix + std::to_string(Size(state) / 2);
}

void BM_WriteTextShownByItsButton(benchmark::State& state) {
  Running r(Size(state));
  const std::string name = Middle("T", state);
  for (auto _ : state) {
    r.player->SetScratch("shown");
    SetValue(*r.player, name);
  }
  benchmark::DoNotOptimize(r.windows[Size(state) / 2].text);
  state.SetItemsProcessed(state.iterations());
}

void BM_AddIntegers(benchmark::State& state) {
  Running r(Size(state));
  const std::string t = Middle("I", state), s = "I0";
  for (auto _ : state) Calculate(*r.player, Arithmetic::Add, t, s);
  state.SetItemsProcessed(state.iterations());
}

void BM_DbShowRecord(benchmark::State& state) {
  Running r(Size(state));
  for (auto _ : state) DbShow(*r.player, "PEOPLE");
  state.SetItemsProcessed(state.iterations());
}

void BM_RadioClick(benchmark::State& state) {
  Running r(Size(state));
  ControlRec& button = r.player->app().controls[Size(state) / 2];
  for (auto _ : state) ApplyClickToMarks(*r.player, button);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WriteTextShownByItsButton)->Arg(1000)->Arg(100000);
BENCHMARK(BM_AddIntegers)->Arg(1000)->Arg(100000);
BENCHMARK(BM_DbShowRecord)->Arg(1000)->Arg(100000);
BENCHMARK(BM_RadioClick)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace korset
