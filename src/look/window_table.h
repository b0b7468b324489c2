// SPDX-License-Identifier: MIT
#pragma once

// The windows the engine holds. The engine keeps front-end windows as
// WindowHandles; each names an entry of this table, and a window that has
// been destroyed reads as none. Handles are never reused, so an old handle
// cannot come to name a new window.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "platform/host.h"

namespace korset::ui {

class WindowTable {
 public:
  WindowTable() = default;
  WindowTable(const WindowTable&) = delete;
  WindowTable& operator=(const WindowTable&) = delete;

  /// The handle of `widget` (0 for none), given on first use.
  WindowHandle HandleOf(QWidget* widget);
  /// The widget a handle names; null when it is gone or was never given.
  QWidget* WidgetOf(WindowHandle handle) const;
  /// How many live windows have handles.
  std::size_t size() const { return widgets_.size(); }

 private:
  std::unordered_map<WindowHandle, QPointer<QWidget>> widgets_;
  std::unordered_map<const QObject*, WindowHandle> handles_;
  WindowHandle next_ = 1;
  /// Owns the connections that forget destroyed windows, so that they end
  /// with the table.
  QObject guard_;
};

}  // namespace korset::ui
