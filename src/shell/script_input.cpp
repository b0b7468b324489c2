// SPDX-License-Identifier: MIT
#include "shell/script_input.h"

#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace korset::ui {
namespace {

using Sync = QWindowSystemInterface::SynchronousDelivery;

QWindow* WindowOf(QWidget* widget) {
  return widget ? widget->window()->windowHandle() : nullptr;
}

// Input makes its window the active one, as a window manager does for a
// click or for the window a user types into; without one (a bare virtual
// display) no window would ever be active and no key would arrive.
void Activate(QWindow* window) {
  if (QGuiApplication::focusWindow() != window) {
    QWindowSystemInterface::handleWindowActivated<Sync>(window, Qt::ActiveWindowFocusReason);
  }
}

}  // namespace

bool ScriptInput::Mouse(QWidget* widget, QPoint pos, Qt::MouseButtons state, Qt::MouseButton button,
                        QEvent::Type type) {
  QWindow* window = WindowOf(widget);
  if (!window) return false;
  const QPointF local = widget->mapTo(widget->window(), pos);
  const QPointF global = widget->mapToGlobal(pos);
  if (entered_ != window) {
    if (entered_) QWindowSystemInterface::handleLeaveEvent<Sync>(entered_);
    QWindowSystemInterface::handleEnterEvent<Sync>(window, local, global);
    entered_ = window;
  }
  local_ = local;
  global_ = global;
  QWindowSystemInterface::handleMouseEvent<Sync>(window, Tick(), local, global, state, button, type,
                                                 Qt::NoModifier);
  return true;
}

bool ScriptInput::Move(QWidget* widget, QPoint pos) {
  return Mouse(widget, pos, held_, Qt::NoButton, QEvent::MouseMove);
}

bool ScriptInput::Press(QWidget* widget, QPoint pos, Qt::MouseButton button) {
  if (!Move(widget, pos)) return false;
  Activate(WindowOf(widget));
  held_ |= button;
  Mouse(widget, pos, held_, button, QEvent::MouseButtonPress);
  return true;
}

bool ScriptInput::Release(QWidget* widget, QPoint pos, Qt::MouseButton button) {
  if (!Move(widget, pos)) return false;
  return Release(button);
}

bool ScriptInput::Release(Qt::MouseButton button) {
  // The window system hands the release to whatever took the press.
  if (!entered_) return false;
  held_ &= ~button;
  QWindowSystemInterface::handleMouseEvent<Sync>(entered_, Tick(), local_, global_, held_, button,
                                                 QEvent::MouseButtonRelease, Qt::NoModifier);
  Tick(static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1);
  return true;
}

bool ScriptInput::Click(QWidget* widget, QPoint pos, Qt::MouseButton button, bool twice) {
  // The pointer is taken there first, as a hand would.
  if (!Move(widget, pos)) return false;
  Activate(WindowOf(widget));
  // The widget may be gone after a press or a release (a click that
  // closes its form): what is left of the click then goes nowhere.
  QPointer<QWidget> alive(widget);
  for (int i = 0; i < (twice ? 2 : 1) && alive; ++i) {
    Mouse(widget, pos, button, button, QEvent::MouseButtonPress);
    if (alive) Mouse(widget, pos, Qt::NoButton, button, QEvent::MouseButtonRelease);
  }
  // The next press is a click of its own, not the end of a double click.
  Tick(static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1);
  return true;
}

bool ScriptInput::KeyEvent(QWidget* widget, const ScriptKey& key, QEvent::Type type) {
  QWindow* window = WindowOf(widget);
  if (!window) return false;
  Activate(window);
  QWindowSystemInterface::handleKeyEvent<Sync>(window, Tick(), type, key.key, key.modifiers,
                                               key.text);
  return true;
}

bool ScriptInput::KeyDown(QWidget* widget, const ScriptKey& key) {
  return KeyEvent(widget, key, QEvent::KeyPress);
}

bool ScriptInput::KeyUp(QWidget* widget, const ScriptKey& key) {
  return KeyEvent(widget, key, QEvent::KeyRelease);
}

bool ScriptInput::Key(QWidget* widget, const ScriptKey& key) {
  QPointer<QWindow> window = WindowOf(widget);
  if (!window) return false;
  Activate(window);
  QWindowSystemInterface::handleKeyEvent<Sync>(window, Tick(), QEvent::KeyPress, key.key,
                                               key.modifiers, key.text);
  // The press may have closed the window.
  if (window)
    QWindowSystemInterface::handleKeyEvent<Sync>(window, Tick(), QEvent::KeyRelease, key.key,
                                                 key.modifiers, key.text);
  return true;
}

}  // namespace korset::ui
