// SPDX-License-Identifier: MIT
#pragma once

// Waiting for a widget's first frame, the same way for the player and for
// the plain Qt programs it is measured against.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace korset::bench {

/// Runs the event loop until `w` has had its first paint event.
inline void WaitForFirstPaint(QWidget& w) {
  struct Watch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted = true;
      return false;
    }
  } watch;
  w.installEventFilter(&watch);
  for (int i = 0; i < 1000 && !watch.painted; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  w.removeEventFilter(&watch);
  if (!watch.painted) {
    std::fprintf(stderr, "the window never painted\n");
    std::exit(1);
  }
}

/// Offscreen unless the caller chose a platform, without the offscreen
/// platform's notes on what it cannot do.
inline void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) std::abort();
  });
}

}  // namespace korset::bench
