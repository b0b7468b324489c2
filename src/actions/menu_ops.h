// SPDX-License-Identifier: MIT
#pragma once

// Menu items as actions and menu commands see them.

#include <cstdint>
#include <string>
#include <string_view>

#include "actions/player.h"

namespace korset {

/// The label a menu item is shown with: its text, then a tab and its
/// shortcut text when it has one.
std::string MenuItemLabel(const MenuItemRec& item);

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
