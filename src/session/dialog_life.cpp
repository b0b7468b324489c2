// SPDX-License-Identifier: MIT
#include "session/dialog_life.h"

#include "actions/dispatcher.h"

namespace korset {

void DialogLife::RunName(const std::string& name) {
  if (!name.empty()) RunNamed(player_, surface_.FormHandle(), name);
}

void DialogLife::RunOnOpen() {
  RunName(record_.on_open);
}

void DialogLife::RequestClose(DialogCloseRequest request) {
  if (closing_) return;
  const DialogCloseSteps steps = DialogCloseStepsOf(record_, request);
  if (steps.run_on_close) {
    RunName(record_.on_close);
    if (closing_) return;  // the name closed the dialog itself
  }
  if (steps.close) Go();
}

void DialogLife::Go() {
  closing_ = true;
  for (DialogGoingStep step : kDialogGoingSteps) {
    switch (step) {
      case DialogGoingStep::CloseOwnedWindows:
        surface_.CloseOwnedWindows();
        break;
      case DialogGoingStep::CloseOwnedDialogs:
        CloseDialogsNewestFirst(
            surface_.OwnedDialogs(), [this](WindowHandle h) { return surface_.DialogAt(h); },
            DialogCloseRequest::OwnerGone);
        break;
      case DialogGoingStep::RunOnClose:
        RunName(record_.on_close);
        break;
      case DialogGoingStep::End:
        surface_.End();
        break;
    }
  }
}

void CloseDialogsNewestFirst(const std::vector<WindowHandle>& open,
                             const std::function<DialogLife*(WindowHandle)>& life_of,
                             DialogCloseRequest request) {
  // By handle: a dialog that goes meanwhile is passed over.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (DialogLife* dialog = life_of(*it)) dialog->RequestClose(request);
}

}  // namespace korset
