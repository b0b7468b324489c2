// SPDX-License-Identifier: MIT
#pragma once

// Menu items as actions and menu commands see them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/player.h"

namespace korset {

/// The label a menu item is shown with: its text, then a tab and its
/// shortcut text when it has one.
std::string MenuItemLabel(const MenuItemRec& item);

/// A keyboard accelerator: a virtual-key code and its modifiers.
struct Accelerator {
  int key = 0;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool operator==(const Accelerator&) const = default;
};

/// The accelerator of an item: its key's low 16 bits, when one of its three
/// modifiers is 1 (without one the shortcut text is only shown).
std::optional<Accelerator> AcceleratorOf(const MenuItemRec& item);

/// For each item, whether its accelerator works: of the items with the same
/// keys, the first in list order takes them, as the accelerator table finds
/// the first entry of a key.
std::vector<bool> ItemsTakingAccelerators(const std::vector<MenuItemRec>& items);

/// The item that takes `accelerator` (ItemsTakingAccelerators); null when
/// none does.
const MenuItemRec* MenuItemOfAccelerator(const std::vector<MenuItemRec>& items,
                                         const Accelerator& accelerator);

/// Whether an item of `items` has `accelerator`.
bool AnyItemHasAccelerator(const std::vector<MenuItemRec>& items, const Accelerator& accelerator);

/// The first item whose name matches `name` in its first 29 characters.
MenuItemRec* FindMenuItemByName(Player& p, std::string_view name);

void MenuItemSetText(Player& p, std::string_view item, std::string_view value_name);
void MenuItemGetText(Player& p, std::string_view item, std::string_view variable);
void MenuItemSetState(Player& p, std::string_view item, MenuItemState state);
void MenuItemSetAction(Player& p, std::string_view item, std::string_view name);

/// A menu command: the action name of the item with that command id, tried
/// as a message box, then a dialog, then an action list.
void RunMenuCommand(Player& p, WindowHandle owner, std::int32_t command_id);

}  // namespace korset
