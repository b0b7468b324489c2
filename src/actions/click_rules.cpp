// SPDX-License-Identifier: MIT
#include "actions/click_rules.h"

#include "actions/dispatcher.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "platform/control_window.h"
#include "state/item_rules.h"

namespace korset {

void ApplyClickToMarks(Player& p, ControlRec& c) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!c.window || !t || !MarksOnClick(c)) return;
  switch (t->click_mark) {
    case ClickMark::Toggles:
      c.window->SetCheckState(c.window->CheckState() == 1 ? 0 : 1);
      break;
    case ClickMark::OneOfGroup:
      // Buttons of the group whose form is closed have no window to uncheck.
      p.names().ForEach<&ControlRec::group_name>(
          p.app().controls, c.group_name, [&](ControlRec& other) {
            if (other.kind == c.kind && other.name != c.name && other.window)
              other.window->SetCheckState(0);
          });
      c.window->SetCheckState(1);
      break;
    case ClickMark::None:
      break;
  }
}

void RightButtonOnList(Player& p, ControlRec& c) {
  ItemsOf(&c, p.codec()).Select(-1);
  // Built as a local string before the actions run, since they may close the form and `c` is not
  // read afterwards.
  const std::string event = c.name + "_RBTN";
  p.SetScratch(event);
  RunActions(p, event);
}

}  // namespace korset
