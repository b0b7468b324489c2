// SPDX-License-Identifier: MIT
// The player idle with 20,000 controls (or the second argument's count), a
// marquee, a blinking label, a clock label and a running animation on its
// main form. Usage: korset_idle_cpu [SECONDS] [CONTROLS]. The plain Qt
// program it is read against is qt_idle_cpu.cpp.

#include "ui/idle_cpu.h"

#include <QApplication>
#include <cstdlib>

#include "ui/bench_player.h"
#include "ui/first_paint.h"
#include "ui/mixed_form.h"

int main(int argc, char** argv) {
  using namespace korset::bench;
  const double seconds = SecondsArg(argc, argv);
  const int n = argc > 2 ? std::atoi(argv[2]) : 20000;
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  korset::testing::TempDir dir("bench");
  BenchPlayer player(BusyFormApp(n, dir), dir.path());
  player.OpenWindow();
  WaitForFirstPaint(player.main_form());
  return MeasureIdle("korset idle", seconds);
}
