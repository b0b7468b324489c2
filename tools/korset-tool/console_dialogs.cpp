// SPDX-License-Identifier: MIT
#include "console_dialogs.h"

#include "console_host.h"

namespace korset::tool {
namespace {

// Dialog handles lie above the main child's (1), apart from control ids.
constexpr WindowHandle kFirstDialogHandle = 1000;

}  // namespace

void ConsoleDialog::CloseOwnedWindows() {
  all_.host().CloseWindowsOf(player_, life_.record().name);
}

void ConsoleDialog::End() {
  all_.host().CloseForm(player_, life_.record().name);
}

// `dialogs_` never shrinks, so its size gives each dialog a fresh handle: 1000, then 1001, even
// after the first has ended. An `owner` that names no open dialog leaves the new one without a
// parent.
ConsoleDialog& ConsoleDialogs::Add(Player& player, const DialogRec& d, WindowHandle owner) {
  ConsoleDialog* from = At(owner);
  const WindowHandle handle = kFirstDialogHandle + dialogs_.size();
  dialogs_.push_back(
      std::make_unique<ConsoleDialog>(*this, player, d, handle, from ? &from->life() : nullptr));
  return *dialogs_.back();
}

// The downcast relies on every open dialog's surface being a ConsoleDialog.
ConsoleDialog* ConsoleDialogs::Of(const DialogRec& d) {
  DialogLife* open = player_ ? player_->open_dialogs().Of(d) : nullptr;
  return open ? static_cast<ConsoleDialog*>(&open->surface()) : nullptr;
}

// Searches the player's open dialogs, not `dialogs_`, which also keeps ended ones. Before Attach
// there is no player, and the answer is null.
ConsoleDialog* ConsoleDialogs::At(WindowHandle handle) {
  if (!player_) return nullptr;
  for (DialogLife* open : player_->open_dialogs().InOpeningOrder()) {
    auto* dialog = static_cast<ConsoleDialog*>(&open->surface());
    if (dialog->handle() == handle) return dialog;
  }
  return nullptr;
}

WindowHandle ConsoleDialogs::Newest() const {
  DialogLife* newest = player_ ? player_->open_dialogs().Newest() : nullptr;
  return newest ? newest->surface().FormHandle() : 0;
}

}  // namespace korset::tool
