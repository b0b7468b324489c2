// SPDX-License-Identifier: MIT
#pragma once

// Names posted to a form or to the main window, run later by the event loop
// in the order they were posted, as the desktop's posted messages were.

#include <QEvent>
#include <string>

#include "platform/host.h"

namespace korset::ui {

class RunNameEvent : public QEvent {
 public:
  static QEvent::Type EventType() {
    static const int type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
  }
  /// `at_focus`: run for the window that has the focus when it arrives.
  RunNameEvent(std::string name, WindowHandle asker, bool at_focus)
      : QEvent(EventType()), name_(std::move(name)), asker_(asker), at_focus_(at_focus) {}

  const std::string& name() const { return name_; }
  WindowHandle asker() const { return asker_; }
  bool at_focus() const { return at_focus_; }

 private:
  std::string name_;
  WindowHandle asker_;
  bool at_focus_;
};

}  // namespace korset::ui
