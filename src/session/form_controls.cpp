// SPDX-License-Identifier: MIT
#include "session/form_controls.h"

#include "actions/control_creation.h"
#include "appfile/control_kinds.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "platform/control_window.h"
#include "state/ask_user.h"

namespace korset {

void CreateFormControls(Player& p, std::string_view form, ControlMaker& maker,
                        std::string_view today) {
  // Creation may run values and move things about; the walk keeps its own
  // place in the list.
  ItemFileCache item_files;
  auto& controls = p.app().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    ControlRec& c = controls[i];
    if (c.form_name != form || c.window) continue;
    if (!ControlKindToName(c.kind) || !maker.MakeControlWindow(c) || !c.window) {
      AskErrorBox(p, kErrorCreateControl);
      continue;
    }
    if (std::optional<std::string> text = FirstText(p, c, today)) c.window->SetText(*text);
    // Every front end's window starts enabled; the record may say otherwise.
    if (StartsDisabled(c)) c.window->SetEnabled(false);
    GiveFirstContent(p, c, &item_files);
    maker.ControlMade(c);
  }
}

}  // namespace korset
