// SPDX-License-Identifier: MIT
#pragma once

// What a key does in a form beside what the control with the focus does
// with it: Esc asks the dialog it is pressed in to close, and a menu
// accelerator chooses its item from anywhere but while a modal dialog is
// open, as no accelerator works in a modal loop.

#include "actions/menu_ops.h"
#include "state/player.h"

namespace korset {

/// The desktop's virtual-key code of Esc.
inline constexpr int kEscapeKey = 0x1B;

struct FormKey {
  enum class Does { Nothing, CloseDialog, ChooseMenuItem } does = Does::Nothing;
  const MenuItemRec* item = nullptr;  ///< for ChooseMenuItem
};

/// What `key` does pressed in a dialog (`in_dialog`) or another form.
FormKey WhatFormKeyDoes(Player& p, const Accelerator& key, bool in_dialog);

/// Whether `key` is the form's at all (Esc, or a menu item's accelerator),
/// though it may do nothing where it is pressed.
bool IsFormKey(const Player& p, const Accelerator& key);

}  // namespace korset
