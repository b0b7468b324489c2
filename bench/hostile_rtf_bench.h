// SPDX-License-Identifier: MIT
#pragma once

// One benchmark for each hostile rich-text shape (support/hostile_rtf.h),
// at 1 MB and 2 MB, reporting seconds per MB: about the same at both sizes
// when the work is linear in the file.

#include <benchmark/benchmark.h>

#include <string>

#include "support/hostile_rtf.h"

namespace korset::bench {

/// Registers PREFIX/NAME for each shape; `work` does one iteration's work
/// on the file's bytes.
template <typename Work>
bool RegisterHostileRtf(const std::string& prefix, Work work) {
  for (const testing::HostileRtf& file : testing::HostileRtfFiles()) {
    benchmark::RegisterBenchmark(
        (prefix + "/" + file.name).c_str(),
        [file, work](benchmark::State& state) {
          const std::string bytes = file.make(static_cast<std::size_t>(state.range(0)) << 20);
          for (auto _ : state) work(bytes);
          state.counters["s_per_MB"] = benchmark::Counter(
              static_cast<double>(bytes.size()) / (1 << 20),
              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        })
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}

}  // namespace korset::bench
