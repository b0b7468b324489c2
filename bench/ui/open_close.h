// SPDX-License-Identifier: MIT
#pragma once

// Opening and closing a form many times: the time of each open up to its
// first paint, and the heap in use after the first and after the last close,
// the same way for the player's dialogs and for a plain QDialog.

#include <malloc.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace korset::bench {

struct OpenCloseResult {
  double median_open_ms = 0;
  double heap_after_first_close = 0;  ///< bytes in use
  double heap_after_last_close = 0;
};

/// Heap bytes in use, as malloc counts them (large blocks it maps on their
/// own included): what a leak grows.
inline double HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

/// Lets the closed form's deferred deletions and posted events run.
inline void Drain() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

/// `open` shows the form and returns once it has painted; `close` closes it.
inline OpenCloseResult MeasureOpenClose(int rounds, const std::function<void()>& open,
                                        const std::function<void()>& close) {
  OpenCloseResult r;
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer t;
    t.start();
    open();
    times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    close();
    Drain();
    malloc_trim(0);
    if (i == 0) r.heap_after_first_close = HeapInUse();
  }
  r.heap_after_last_close = HeapInUse();
  std::sort(times.begin(), times.end());
  r.median_open_ms = times[times.size() / 2];
  return r;
}

inline void PrintOpenClose(const char* what, const OpenCloseResult& r, int rounds) {
  std::printf(
      "%s: median open %.2f ms over %d rounds; heap after the first close %.0f KiB, "
      "after the last %.0f KiB (%+.1f%%)\n",
      what, r.median_open_ms, rounds, r.heap_after_first_close / 1024,
      r.heap_after_last_close / 1024,
      100.0 * (r.heap_after_last_close - r.heap_after_first_close) /
          std::max(r.heap_after_first_close, 1.0));
}

}  // namespace korset::bench
