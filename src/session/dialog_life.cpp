// SPDX-License-Identifier: MIT
#include "session/dialog_life.h"

#include "actions/dialog_rules.h"
#include "actions/dispatcher.h"

namespace korset {

// Takes a dialog from its opening name to its end. RequestClose settles what a request does, and
// GoFrom walks kDialogGoingSteps, pausing at the closing name and resuming at the next step once
// its run has ended. Both go through RunName, whose weak token drops the continuation if the life
// was destroyed during the wait.
void DialogLife::RunName(const std::string& name, std::function<void()> then) {
  const WaitId run = name.empty() ? 0 : RunNamed(player_, surface_.FormHandle(), name);
  std::weak_ptr<DialogLife*> self = self_;
  AfterWait(player_, run, [self, then = std::move(then)] {
    if (!self.expired()) then();
  });
}

void DialogLife::RunOnOpen() {
  RunName(record_.on_open, [] {});
}

void DialogLife::RequestClose(DialogCloseRequest request) {
  if (closing_) return;
  const DialogCloseSteps steps = DialogCloseStepsOf(record_, request);
  auto close = [this, steps] {
    if (steps.close && !closing_) GoFrom(0);
  };
  // The closing name may close the dialog itself.
  if (steps.run_on_close)
    RunName(record_.on_close, close);
  else
    close();
}

void DialogLife::GoFrom(std::size_t step) {
  // Set before the first step, so that a request set off by any step returns at once instead of
  // starting a second walk.
  closing_ = true;
  for (; step < std::size(kDialogGoingSteps); ++step) {
    switch (kDialogGoingSteps[step]) {
      case DialogGoingStep::CloseOwnedWindows:
        surface_.CloseOwnedWindows();
        break;
      case DialogGoingStep::CloseOwnedDialogs:
        CloseDialogsNewestFirst(player_, player_.open_dialogs().OpenedFrom(this),
                                DialogCloseRequest::OwnerGone);
        break;
      case DialogGoingStep::RunOnClose:
        // The dialog ends once its closing name's run has ended.
        RunName(record_.on_close, [this, step] { GoFrom(step + 1); });
        // The callback owns the rest of the walk; going on here would end the dialog before its
        // closing name had finished.
        return;
      case DialogGoingStep::End:
        player_.open_dialogs().Remove(*this);
        surface_.End();
        break;
    }
  }
}

void CloseDialogsNewestFirst(Player& p, const std::vector<DialogLife*>& open,
                             DialogCloseRequest request) {
  // Membership is checked before the pointer is used, since closing one dialog can end others in
  // `open`.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (p.open_dialogs().Contains(*it)) (*it)->RequestClose(request);
}

void CloseEveryDialog(Player& p) {
  CloseDialogsNewestFirst(p, p.open_dialogs().InOpeningOrder(),
                          DialogCloseRequest::ApplicationClosed);
}

}  // namespace korset
