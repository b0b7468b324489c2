// SPDX-License-Identifier: MIT
#include "session/form_keys.h"

#include "session/dialog_opening.h"

namespace korset {

// Sorts out the keys a form handles itself: IsFormKey claims an accelerator even while an open
// modal dialog makes WhatFormKeyDoes return Nothing for it.
bool IsFormKey(const Player& p, const Accelerator& key) {
  return key == Accelerator{kEscapeKey} ||
         MenuItemOfAccelerator(p.app().menu_items, key) != nullptr;
}

FormKey WhatFormKeyDoes(Player& p, const Accelerator& key, bool in_dialog) {
  // Tested first, so Esc never chooses a menu item.
  if (key == Accelerator{kEscapeKey})
    return {in_dialog ? FormKey::Does::CloseDialog : FormKey::Does::Nothing};
  const MenuItemRec* item = MenuItemOfAccelerator(p.app().menu_items, key);
  if (!item || ModalDialogOpen(p)) return {};
  return {FormKey::Does::ChooseMenuItem, item};
}

}  // namespace korset
