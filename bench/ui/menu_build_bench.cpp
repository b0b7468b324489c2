// SPDX-License-Identifier: MIT
// Opening the main window of an application with many menu items, up to its
// form's first paint, at 10,000 and 100,000 items: in one popup, and each in
// a popup of its own. "per_item" is the time per item; about the same at
// both sizes means the menus are built in time linear in their items.

#include <benchmark/benchmark.h>

#include <string>

#include "support/temp_dir.h"
#include "ui/main_window_open.h"

namespace korset::bench {
namespace {

Application MenuApp(int items, bool popup_each) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  for (int i = 0; i < items; ++i) {
    MenuItemRec item;
    item.popup = popup_each ? "P" + std::to_string(i) : "File";
    item.text = "Item " + std::to_string(i);
    item.item_name = "I" + std::to_string(i);
    item.action = "GO";
    // An accelerator on every tenth, most of them the same keys.
    if (i % 10 == 0) {
      item.key = 'A' + i % 26;
      item.ctrl = 1;
    }
    app.menu_items.push_back(item);
  }
  return app;
}

void OpenWithMenus(benchmark::State& state, bool popup_each) {
  const int n = static_cast<int>(state.range(0));
  korset::testing::TempDir dir("bench");
  const Application app = MenuApp(n, popup_each);
  TimeMainWindowOpen(state, app, dir.path());
  state.counters["per_item"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MenuItemsInOnePopup(benchmark::State& state) {
  OpenWithMenus(state, false);
}
void BM_MenuItemsEachInItsOwnPopup(benchmark::State& state) {
  OpenWithMenus(state, true);
}

BENCHMARK(BM_MenuItemsInOnePopup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuItemsEachInItsOwnPopup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset::bench
