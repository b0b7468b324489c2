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
      case DialogGoingStep::CloseOwnedDialogs: {
        // By handle: a dialog that goes meanwhile is passed over.
        const std::vector<WindowHandle> owned = surface_.OwnedDialogs();
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
          if (DialogLife* dialog = surface_.DialogAt(*it))
            dialog->RequestClose(DialogCloseRequest::OwnerGone);
        break;
      }
      case DialogGoingStep::RunOnClose:
        RunName(record_.on_close);
        break;
      case DialogGoingStep::End:
        surface_.End();
        break;
    }
  }
}

}  // namespace korset
