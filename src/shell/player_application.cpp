// SPDX-License-Identifier: MIT
#include "shell/player_application.h"

#include <new>

namespace korset::ui {

// Passes events on to Qt and turns a std::bad_alloc into a callback, reporting the event as
// handled.
bool PlayerApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    if (out_of_memory_) out_of_memory_();
    return true;
  }
}

}  // namespace korset::ui
