// SPDX-License-Identifier: MIT
#pragma once

// One turn of the session's posted queue, posted to the main window at each
// post so that the entries take their turns among the desktop's own events
// in the order they were posted.

#include <QEvent>

namespace korset::ui {

class WakeEvent : public QEvent {
 public:
  static QEvent::Type EventType() {
    static const int type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
  }
  WakeEvent() : QEvent(EventType()) {}
};

}  // namespace korset::ui
