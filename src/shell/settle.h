// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

namespace korset::ui {

/// Lets posted names, queued clicks and repaints run, as the event loop
/// would between two inputs of a user.
inline void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace korset::ui
