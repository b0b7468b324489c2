// SPDX-License-Identifier: MIT
#pragma once

// One benchmark iteration per opening of the player's main window, from its
// creation to its form's first paint; making the player and taking it down
// are not timed. The counter heap_mb is the heap the open added by its first
// paint (malloc's count; the most of any iteration).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <memory>

#include "ui/bench_player.h"
#include "ui/first_paint.h"
#include "ui/open_close.h"

namespace korset::bench {

inline void TimeMainWindowOpen(benchmark::State& state, const Application& app,
                               const std::filesystem::path& dir) {
  double heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<BenchPlayer>(app, dir);
    const double before = HeapInUse();
    state.ResumeTiming();
    ui::MainWindow& window = player->OpenWindow();
    WaitForFirstPaint(*window.main_child());
    state.PauseTiming();
    heap = std::max(heap, HeapInUse() - before);
    player.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["heap_mb"] = heap / (1024.0 * 1024.0);
}

}  // namespace korset::bench
