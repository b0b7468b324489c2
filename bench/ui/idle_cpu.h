// SPDX-License-Identifier: MIT
#pragma once

// Measuring what an idle window costs: the process CPU time (user and
// system, from getrusage) over some seconds of the event loop, with the
// paint events delivered meanwhile, printed as one line.

#include <cxxabi.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>

namespace korset::bench {

inline std::string TypeName(const QObject& o) {
  const char* mangled = typeid(o).name();
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 ? name : mangled;
  std::free(name);
  return result;
}

inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A loop of its own: QCoreApplication::quit would also close the windows.
inline void RunLoopFor(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

/// The seconds to measure from the first argument (default 5).
inline double SecondsArg(int argc, char** argv) {
  const double s = argc > 1 ? std::atof(argv[1]) : 5.0;
  return s > 0 ? s : 5.0;
}

/// Lets the window settle for a second, then measures `seconds` of the
/// event loop and prints "<what>: cpu <ms> ms in <ms> ms = <%> of a core,
/// <paints>/s paint and <timers>/s timer events"; with KORSET_BENCH_PAINTS
/// set, then the paints per second of each widget type.
inline int MeasureIdle(const char* what, double seconds) {
  struct PaintCount : QObject {
    long paints = 0;
    long timers = 0;
    std::map<std::string, long> painted;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        ++paints;
        ++painted[TypeName(*o)];
      }
      if (e->type() == QEvent::Timer) ++timers;
      return false;
    }
  } count;
  RunLoopFor(1.0);
  qApp->installEventFilter(&count);
  QElapsedTimer wall;
  wall.start();
  const double cpu0 = CpuSeconds();
  RunLoopFor(seconds);
  const double cpu = CpuSeconds() - cpu0;
  const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  qApp->removeEventFilter(&count);
  std::printf("%s: cpu %.1f ms in %.0f ms = %.2f%% of a core, %.1f paint and %.1f timer events/s\n",
              what, cpu * 1e3, elapsed * 1e3, 100.0 * cpu / elapsed,
              static_cast<double>(count.paints) / elapsed,
              static_cast<double>(count.timers) / elapsed);
  if (!qEnvironmentVariableIsEmpty("KORSET_BENCH_PAINTS"))
    for (const auto& [type, n] : count.painted)
      std::printf("  %s: %.1f paints/s\n", type.c_str(), static_cast<double>(n) / elapsed);
  return 0;
}

}  // namespace korset::bench
