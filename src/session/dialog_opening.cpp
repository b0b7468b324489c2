// SPDX-License-Identifier: MIT
#include "session/dialog_opening.h"

#include "session/dialog_life.h"
#include "state/ask_user.h"

namespace korset {

bool ModalDialogOpen(Player& p) {
  for (DialogLife* open : p.open_dialogs().InOpeningOrder())
    if (DialogModeOf(open->record()) == DialogMode::Modal) return true;
  return false;
}

void OpenDialog(Player& p, const DialogRec& d, WindowHandle owner, DialogOpener& opener) {
  if (DialogLife* open = p.open_dialogs().Of(d)) {
    open->surface().TakeFocus();
    return;
  }
  const DialogMode mode = DialogModeOf(d);
  if (mode == DialogMode::DoesNotOpen) return;
  const std::optional<DialogTemplate> shape = DialogTemplateOf(d);
  if (!shape) {
    AskErrorBox(p, kErrorCreateDialog);
    return;
  }
  opener.OpenNewDialog(d, *shape, mode, owner);
}

}  // namespace korset
