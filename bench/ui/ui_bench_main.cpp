// SPDX-License-Identifier: MIT
// The front-end benchmarks run inside one QApplication on the offscreen
// platform (unless QT_QPA_PLATFORM says otherwise).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/first_paint.h"

int main(int argc, char** argv) {
  korset::bench::UseOffscreenPlatform();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
