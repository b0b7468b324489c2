// SPDX-License-Identifier: MIT
#pragma once

// The menu bar built from the menu items: neighbouring items of the same
// popup title form one menu; each item keeps its command id; accelerators
// come from the items' virtual-key codes and modifiers.

#include <QKeySequence>
#include <QMenuBar>
#include <map>
#include <optional>

#include "actions/menu_ops.h"
#include "shell/shell.h"

class QAction;
class QMainWindow;

namespace korset::ui {

class MenuBar {
 public:
  MenuBar(Shell& shell, QMainWindow* window);

  bool empty() const { return actions_.empty() && shell_.app().menu_items.empty(); }
  /// The action of a menu item, or null for separators.
  QAction* ActionOf(const MenuItemRec& item) const;
  /// The action of the first item whose name is `name` (for scripts).
  QAction* ActionNamed(const QString& name) const;

 private:
  Shell& shell_;
  std::map<const MenuItemRec*, QAction*> actions_;
};

/// Shows or takes away an item's check mark. An item without one looks like
/// any plain item: no empty check box.
void ShowMenuCheck(QAction& action, bool checked);

/// The Qt key of a desktop virtual-key code, or 0 when there is none.
int QtKeyOfVirtualKey(int vk);

/// The keys of an accelerator, or nullopt when its key has no Qt key.
std::optional<QKeySequence> KeysOfAccelerator(const Accelerator& accelerator);

}  // namespace korset::ui
