// SPDX-License-Identifier: MIT
#pragma once

// One benchmark iteration per opening of the player's main window, from its
// creation to its form's first paint; making the player and taking it down
// are not timed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <memory>

#include "ui/bench_player.h"
#include "ui/first_paint.h"

namespace korset::bench {

inline void TimeMainWindowOpen(benchmark::State& state, const Application& app,
                               const std::filesystem::path& dir) {
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<BenchPlayer>(app, dir);
    state.ResumeTiming();
    ui::MainWindow& window = player->OpenWindow();
    WaitForFirstPaint(*window.main_child());
    state.PauseTiming();
    player.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

}  // namespace korset::bench
