// SPDX-License-Identifier: MIT
#pragma once

// The player's QApplication. Files and records size much of what the player
// allocates; when memory runs out inside an event (a click, a timer, a
// posted name), the user is told and the event is dropped instead of the
// player aborting.

#include <QApplication>
#include <functional>

namespace korset::ui {

class PlayerApplication : public QApplication {
 public:
  PlayerApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  /// Called when an event ran out of memory (after the memory its handler
  /// held has been given back by the unwinding).
  void set_out_of_memory(std::function<void()> handler) { out_of_memory_ = std::move(handler); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void()> out_of_memory_;
};

}  // namespace korset::ui
