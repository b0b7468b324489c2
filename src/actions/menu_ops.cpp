// SPDX-License-Identifier: MIT
#include "actions/menu_ops.h"

#include <unordered_set>

#include "actions/app_ops.h"
#include "actions/dispatcher.h"
#include "appfile/named_values.h"
#include "appfile/reserved_names.h"

namespace korset {

// Decides which menu item answers a key combination, and lets actions read and change items by
// name. An item's keys come from AcceleratorOf; ItemsTakingAccelerators settles duplicates, and
// MenuItemOfAccelerator looks up the winner. The by-name operations go through FindMenuItemByName
// and do nothing when it finds no item. Text passes through the scratch text, and a changed action
// counts from the next RunMenuCommand for that item.
std::optional<Accelerator> AcceleratorOf(const MenuItemRec& item) {
  if (item.alt != 1 && item.shift != 1 && item.ctrl != 1) return std::nullopt;
  return Accelerator{item.key & 0xFFFF, item.ctrl == 1, item.shift == 1, item.alt == 1};
}

std::vector<bool> ItemsTakingAccelerators(const std::vector<MenuItemRec>& items) {
  std::vector<bool> taking(items.size(), false);
  std::unordered_set<std::uint32_t> taken;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].text == kMenuSeparator) continue;
    const std::optional<Accelerator> a = AcceleratorOf(items[i]);
    if (!a) continue;
    // Packs the key and its modifiers into one number, the key above three flag bits: Ctrl with
    // key 83 gives 83 * 8 + 4 = 668. The key has at most 16 bits, so the shift loses nothing.
    const std::uint32_t keys = static_cast<std::uint32_t>(a->key) << 3 | (a->ctrl ? 4u : 0u) |
                               (a->shift ? 2u : 0u) | (a->alt ? 1u : 0u);
    taking[i] = taken.insert(keys).second;
  }
  return taking;
}

const MenuItemRec* MenuItemOfAccelerator(const std::vector<MenuItemRec>& items,
                                         const Accelerator& accelerator) {
  const std::vector<bool> taking = ItemsTakingAccelerators(items);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (taking[i] && AcceleratorOf(items[i]) == accelerator) return &items[i];
  return nullptr;
}

// Needs no duplicate check: if an item has these keys, the first such item takes them, so this is
// true exactly when MenuItemOfAccelerator finds one.
bool AnyItemHasAccelerator(const std::vector<MenuItemRec>& items, const Accelerator& accelerator) {
  for (const MenuItemRec& item : items)
    if (item.text != kMenuSeparator && AcceleratorOf(item) == accelerator) return true;
  return false;
}

std::string MenuItemLabel(const MenuItemRec& item) {
  return item.shortcut.empty() ? item.text : item.text + "\t" + item.shortcut;
}

MenuItemRec* FindMenuItemByName(Player& p, std::string_view name) {
  constexpr std::size_t kCompared = 29;
  // Both names are cut, so names that differ only from the 30th character on count as equal and
  // the first item wins.
  std::string_view wanted = name.substr(0, kCompared);
  for (MenuItemRec& item : p.app().menu_items)
    if (std::string_view(item.item_name).substr(0, kCompared) == wanted) return &item;
  return nullptr;
}

void MenuItemSetText(Player& p, std::string_view item, std::string_view value_name) {
  MenuItemRec* m = FindMenuItemByName(p, item);
  if (!m) return;
  GetValue(p, value_name);
  p.host().SetMenuItemText(*m, p.values().scratch);
}

void MenuItemGetText(Player& p, std::string_view item, std::string_view variable) {
  MenuItemRec* m = FindMenuItemByName(p, item);
  if (!m) return;
  std::optional<std::string> text = p.host().MenuItemText(*m);
  if (!text) return;
  p.SetScratch(*text);
  SetValue(p, variable);
}

void MenuItemSetState(Player& p, std::string_view item, MenuItemState state) {
  if (MenuItemRec* m = FindMenuItemByName(p, item)) p.host().SetMenuItemState(*m, state);
}

void MenuItemSetAction(Player& p, std::string_view item, std::string_view name) {
  if (MenuItemRec* m = FindMenuItemByName(p, item)) m->action.assign(name.substr(0, 23));
}

void RunMenuCommand(Player& p, WindowHandle owner, std::int32_t command_id) {
  for (const MenuItemRec& item : p.app().menu_items) {
    if (item.command_id != command_id || item.command_id == 0) continue;
    const std::string name = item.action;  // the run may change the item's action
    if (!ShowMessageBox(p, owner, name) && !OpenDialogByName(p, owner, name)) RunActions(p, name);
    // Leaving here means the loop does not step on through a list that the run may have changed.
    return;
  }
}

}  // namespace korset
