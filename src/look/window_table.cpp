// SPDX-License-Identifier: MIT
#include "look/window_table.h"

namespace korset::ui {

WindowHandle WindowTable::HandleOf(QWidget* widget) {
  if (!widget) return 0;
  auto it = handles_.find(widget);
  if (it != handles_.end()) return it->second;
  const WindowHandle handle = next_++;
  widgets_.emplace(handle, QPointer<QWidget>(widget));
  handles_.emplace(widget, handle);
  // `gone` serves only as a key here. Its entry must go, because a later widget allocated at the
  // same address would otherwise be given the old handle.
  QObject::connect(widget, &QObject::destroyed, &guard_, [this, handle](QObject* gone) {
    widgets_.erase(handle);
    handles_.erase(gone);
  });
  return handle;
}

QWidget* WindowTable::WidgetOf(WindowHandle handle) const {
  auto it = widgets_.find(handle);
  // The QPointer reads null once its widget is destroyed.
  return it == widgets_.end() ? nullptr : it->second.data();
}

}  // namespace korset::ui
