// SPDX-License-Identifier: MIT
#include "session/dialog_opening.h"

#include "actions/dialog_rules.h"
#include "state/ask_user.h"

namespace korset {

void OpenDialog(Player& p, const DialogRec& d, WindowHandle owner, DialogOpener& opener) {
  if (opener.FocusOpenDialog(d)) return;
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
