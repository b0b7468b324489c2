// SPDX-License-Identifier: MIT
#include "session/dialog_opening.h"

#include "actions/dialog_rules.h"
#include "appfile/named_values.h"
#include "appfile/reserved_names.h"
#include "session/dialog_life.h"
#include "state/ask_user.h"

namespace korset {

// Decides whether a dialog opens and which forms take input beside modal ones. TakesInput resolves
// a form to its top form and compares that with the opener of each open modal dialog, while
// ModalDialogOpen asks only whether there is one at all. OpenDialog checks for an open instance,
// then the mode, then the template, before the front end makes anything.
bool ModalDialogOpen(Player& p) {
  for (DialogLife* open : p.open_dialogs().InOpeningOrder())
    if (DialogModeOf(open->record()) == DialogMode::Modal) return true;
  return false;
}

namespace {

// The dialog a form sits in, or the main window's name: windows are
// followed up to their owners, as far as there are windows to follow.
std::string_view TopForm(const Application& app, std::string_view form) {
  // The bound stops owners that loop. A chain through 2 windows needs three passes: one for each
  // window and one to find the dialog.
  for (std::size_t i = 0; i <= app.windows.size(); ++i) {
    if (FindByName(app.dialogs, form)) return form;
    const WindowRec* w = FindByName(app.windows, form);
    if (!w) break;
    form = w->owner_name;
  }
  return kMainWindow;
}

}  // namespace

bool TakesInput(Player& p, std::string_view form) {
  const std::string_view top = TopForm(p.app(), form);
  for (DialogLife* open : p.open_dialogs().InOpeningOrder()) {
    if (DialogModeOf(open->record()) != DialogMode::Modal) continue;
    const DialogLife* from = p.open_dialogs().OpenerOf(*open);
    const std::string_view opener = from ? std::string_view(from->record().name) : kMainWindow;
    if (opener == top) return false;
  }
  return true;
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
