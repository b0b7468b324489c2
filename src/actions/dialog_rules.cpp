// SPDX-License-Identifier: MIT
#include "actions/dialog_rules.h"

namespace korset {

DialogMode DialogModeOf(const DialogRec& d) {
  switch (d.mode) {
    case 0:
      return DialogMode::Modal;
    case 1:
      return DialogMode::Modeless;
    default:
      return DialogMode::DoesNotOpen;
  }
}

DialogCloseSteps DialogCloseStepsOf(const DialogRec& d, DialogCloseRequest request) {
  DialogCloseSteps steps;
  // The close box asks the dialog to close before it cancels, and that
  // asking runs the name; Esc and the action cancel straight away.
  steps.run_on_close = request == DialogCloseRequest::CloseBox;
  // Only the user can be refused: the action, and the going of what holds
  // the dialog, close it whatever its record says.
  steps.close = request != DialogCloseRequest::CloseBox && request != DialogCloseRequest::Escape;
  steps.close = steps.close || d.no_close == 0;
  return steps;
}

}  // namespace korset
