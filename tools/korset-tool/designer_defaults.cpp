// SPDX-License-Identifier: MIT
#include "designer_defaults.h"

#include "appfile/control_kinds.h"
#include "appfile/reserved_names.h"

namespace korset::tool {
namespace {

constexpr std::int32_t Kind(ControlKind k) {
  return static_cast<std::int32_t>(k);
}

// A form without a colour would be black; the designer starts every form in
// the dialog colour. The fields of one rule never appear in another.
#define KORSET_FORM_COLOUR(section)                                                           \
  DesignerDefault {                                                                           \
    section, 0, "system_dialog_colour", "1",                                                  \
        {"bitmap_background", "system_window_colour", "red", "green", "blue"},                \
        "the form is painted in the dialog colour unless a bitmap or another colour is given" \
  }

constexpr DesignerDefault kDefaults[] = {
    KORSET_FORM_COLOUR("header"),
    KORSET_FORM_COLOUR("dialogs"),
    KORSET_FORM_COLOUR("windows"),
    // No other style makes a dialog that can open.
    {"dialogs", 0, "frame_style", "7", {}, "a dialog has a caption and a close box"},
    {"controls", 0, "visible", "1", {}, "a control is placed visible"},
    {"controls", Kind(ControlKind::Label), "option6", "1", {}, "a label is no tab stop"},
    {"controls", Kind(ControlKind::Edit), "option6", "1", {}, "an edit is a tab stop"},
    {"controls", Kind(ControlKind::Edit), "border", "2", {}, "an edit has a line border"},
    {"controls",
     Kind(ControlKind::Edit),
     "back_name",
     kSystemWindow,
     {},
     "an edit has the window colour"},
    {"controls",
     Kind(ControlKind::Edit),
     "alt_name",
     kSystemWindow,
     {},
     "an edit keeps the window colour while it has the focus"},
    {"controls",
     Kind(ControlKind::PushButton),
     "colour2",
     "{red: 255, green: 255, blue: 255}",
     {},
     "a push button's light edge is white"},
    {"controls",
     Kind(ControlKind::PushButton),
     "colour3",
     "{red: 128, green: 128, blue: 128}",
     {},
     "a push button's dark edge is grey"},
    {"controls", Kind(ControlKind::CheckBox), "option6", "1", {}, "a check box is a tab stop"},
    {"controls",
     Kind(ControlKind::RadioButton),
     "option6",
     "1",
     {},
     "a radio button is a tab stop"},
    {"controls", Kind(ControlKind::ListBox), "border", "2", {}, "a list box has a line border"},
    {"controls",
     Kind(ControlKind::ListBox),
     "back_name",
     kSystemWindow,
     {},
     "a list box has the window colour"},
    {"controls",
     Kind(ControlKind::ListBox),
     "alt_name",
     kSystemWindow,
     {},
     "a list box has the window colour on every other row too"},
    {"controls",
     Kind(ControlKind::ComboBox),
     "back_name",
     kSystemWindow,
     {},
     "a combo box has the window colour"},
    {"controls",
     Kind(ControlKind::ComboBox),
     "alt_name",
     kSystemWindow,
     {},
     "a combo box keeps the window colour while it has the focus"},
    {"controls", Kind(ControlKind::RichEdit), "border", "2", {}, "a rich edit has a sunken edge"},
};

#undef KORSET_FORM_COLOUR

}  // namespace

std::span<const DesignerDefault> DesignerDefaults() {
  return kDefaults;
}

}  // namespace korset::tool
