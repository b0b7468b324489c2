// SPDX-License-Identifier: MIT
#pragma once

// A control without a desktop: the in-memory control window, whose posted
// click runs the console's handler, so that a console run of an application
// can fill, read, click and print its controls.

#include <functional>
#include <utility>

#include "platform/memory_control_window.h"

namespace korset::tool {

class ConsoleControl : public MemoryControlWindow {
 public:
  /// `on_click` runs when a click is posted to the control.
  explicit ConsoleControl(std::function<void()> on_click) : on_click_(std::move(on_click)) {
    keep_calls = false;
  }

  void PostClick() override {
    MemoryControlWindow::PostClick();
    on_click_();
  }

 private:
  std::function<void()> on_click_;
};

}  // namespace korset::tool
