// SPDX-License-Identifier: MIT
#pragma once

// The mouse and keyboard of a script. Input enters as the window system's
// would, so that the application sees what a user's gives: enter and leave
// as the pointer moves, double clicks made of two quick presses, menu
// accelerators before the focused control.

#include <QPoint>
#include <QPointer>
#include <QWindow>

#include "shell/script_keys.h"

class QWidget;

namespace korset::ui {

class ScriptInput {
 public:
  /// Each returns false when `widget` is in no window on screen. A move
  /// while a button is held drags.
  bool Move(QWidget* widget, QPoint pos);
  /// Presses and releases `button` at `pos`; `twice` makes it a double click.
  bool Click(QWidget* widget, QPoint pos, Qt::MouseButton button, bool twice = false);
  /// Only the press, or only the release, of `button` at `pos`: the button
  /// stays held in between, as a hand holds it.
  bool Press(QWidget* widget, QPoint pos, Qt::MouseButton button);
  bool Release(QWidget* widget, QPoint pos, Qt::MouseButton button);
  /// The release where the pointer is now; false when it has been nowhere.
  bool Release(Qt::MouseButton button);
  Qt::MouseButtons held() const { return held_; }
  /// Presses and releases `key` in the window of `widget`, where its focus is.
  bool Key(QWidget* widget, const ScriptKey& key);
  /// Only the press, or only the release, of `key`.
  bool KeyDown(QWidget* widget, const ScriptKey& key);
  bool KeyUp(QWidget* widget, const ScriptKey& key);

 private:
  bool Mouse(QWidget* widget, QPoint pos, Qt::MouseButtons state, Qt::MouseButton button,
             QEvent::Type type);
  bool KeyEvent(QWidget* widget, const ScriptKey& key, QEvent::Type type);
  ulong Tick(ulong step = 1) { return clock_ += step; }

  // The script's own clock for event times: two clicks in a row stay two
  // clicks however fast the script runs.
  ulong clock_ = 1;
  QPointer<QWindow> entered_;
  // Where the pointer is, in the window it entered and on the screen.
  QPointF local_;
  QPointF global_;
  Qt::MouseButtons held_;
};

}  // namespace korset::ui
