// SPDX-License-Identifier: MIT
#pragma once

// The console's open dialogs: each one's life is the engine's DialogLife;
// the console only keeps the dialogs it made, and takes a dialog's form
// down when it ends.

#include <memory>
#include <vector>

#include "session/dialog_life.h"
#include "state/player.h"

namespace korset::tool {

class ConsoleHost;
class ConsoleDialogs;

class ConsoleDialog final : public DialogSurface {
 public:
  ConsoleDialog(ConsoleDialogs& all, Player& player, const DialogRec& d, WindowHandle handle,
                DialogLife* opened_from)
      : all_(all), player_(player), handle_(handle), life_(player, d, *this, opened_from) {}

  DialogLife& life() { return life_; }
  WindowHandle handle() const { return handle_; }

  WindowHandle FormHandle() override { return handle_; }
  void CloseOwnedWindows() override;
  /// Nothing to do: the console's focus is the newest dialog's.
  void TakeFocus() override {}
  void End() override;

 private:
  ConsoleDialogs& all_;
  Player& player_;
  WindowHandle handle_;
  DialogLife life_;
};

class ConsoleDialogs {
 public:
  explicit ConsoleDialogs(ConsoleHost& host) : host_(host) {}
  void Attach(Player& player) { player_ = &player; }

  /// A new open dialog of `d`, opened for `owner` (a dialog's handle when
  /// it was opened from a dialog).
  ConsoleDialog& Add(Player& player, const DialogRec& d, WindowHandle owner);
  /// The open dialog of `d`, or null.
  ConsoleDialog* Of(const DialogRec& d);
  /// The open dialog `handle` names, or null.
  ConsoleDialog* At(WindowHandle handle);
  /// The handle of the dialog opened last that is still open; 0: none.
  WindowHandle Newest() const;
  ConsoleHost& host() { return host_; }

 private:
  ConsoleHost& host_;
  Player* player_ = nullptr;
  // Ended dialogs stay until the host goes: a dialog may end while one of
  // its own names runs.
  std::vector<std::unique_ptr<ConsoleDialog>> dialogs_;
};

}  // namespace korset::tool
