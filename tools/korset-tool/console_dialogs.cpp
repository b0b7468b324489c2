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

std::vector<WindowHandle> ConsoleDialog::OwnedDialogs() {
  std::vector<WindowHandle> owned;
  for (const auto& d : all_.all())
    if (!d->ended() && d->opened_from() == handle_) owned.push_back(d->handle());
  return owned;
}

DialogLife* ConsoleDialog::DialogAt(WindowHandle handle) {
  ConsoleDialog* d = all_.At(handle);
  return d ? &d->life() : nullptr;
}

void ConsoleDialog::End() {
  ended_ = true;
  all_.host().CloseForm(player_, life_.record().name);
}

ConsoleDialog& ConsoleDialogs::Add(Player& player, const DialogRec& d, WindowHandle owner) {
  const WindowHandle from = At(owner) ? owner : 0;
  const WindowHandle handle = kFirstDialogHandle + dialogs_.size();
  dialogs_.push_back(std::make_unique<ConsoleDialog>(*this, player, d, handle, from));
  return *dialogs_.back();
}

ConsoleDialog* ConsoleDialogs::Of(const DialogRec& d) {
  for (const auto& open : dialogs_)
    if (!open->ended() && &open->life().record() == &d) return open.get();
  return nullptr;
}

ConsoleDialog* ConsoleDialogs::At(WindowHandle handle) {
  for (const auto& open : dialogs_)
    if (!open->ended() && open->handle() == handle) return open.get();
  return nullptr;
}

WindowHandle ConsoleDialogs::Newest() const {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
    if (!(*it)->ended()) return (*it)->handle();
  return 0;
}

void ConsoleDialogs::CloseAll() {
  std::vector<WindowHandle> open;
  for (const auto& d : dialogs_)
    if (!d->ended()) open.push_back(d->handle());
  CloseDialogsNewestFirst(
      open,
      [this](WindowHandle h) -> DialogLife* {
        ConsoleDialog* d = At(h);
        return d ? &d->life() : nullptr;
      },
      DialogCloseRequest::ApplicationClosed);
}

}  // namespace korset::tool
