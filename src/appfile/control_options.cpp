// SPDX-License-Identifier: MIT
#include "appfile/control_options.h"

#include "appfile/control_traits.h"

namespace korset {

bool IsTabStopAtCreation(const ControlRec& c) {
  // A group box is made from none of the label's fields but its border.
  if (IsGroupBox(c)) return false;
  const ControlKindTraits* t = TraitsOf(c.kind);
  // A code outside the kind table has no traits and falls to None, so such a control never becomes
  // a tab stop.
  switch (t ? t->tab_stop : TabStopFlag::None) {
    case TabStopFlag::None:
      return false;
    case TabStopFlag::Option6Clear:
      return c.option6 == 0;
    case TabStopFlag::Option6Set:
      return c.option6 != 0;
    case TabStopFlag::Option6NotOne:
      return c.option6 != 1;
    case TabStopFlag::Option2Clear:
      return c.option2 == 0;
  }
  return false;
}

bool StartsDisabled(const ControlRec& c) {
  // A group box still has the label's kind, whose row reads option8, so it must leave before the
  // lookup.
  if (IsGroupBox(c)) return false;
  const ControlKindTraits* t = TraitsOf(c.kind);
  switch (t ? t->disabled : DisabledFlag::Never) {
    case DisabledFlag::Never:
      return false;
    case DisabledFlag::Option8:
      return c.option8 != 0;
    // Option6 counts twice for a list box: 1 disables it here and also takes its tab stop above.
    case DisabledFlag::Option1OrOption6:
      return c.option1 != 0 || c.option6 != 0;
  }
  return false;
}

}  // namespace korset
