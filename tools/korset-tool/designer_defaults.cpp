// SPDX-License-Identifier: MIT
#include "designer_defaults.h"

#include <iterator>
#include <vector>

#include "appfile/control_traits.h"
#include "appfile/reserved_names.h"

namespace korset::tool {
namespace {

// Supplies the table of values that the designer would fill in, as constant rows handed out
// through one read-only span. A row is found by its section, control kind and field together; kind
// 0 stands for every record of the section, and the value is kept as YAML text. Rows may also name
// fields whose presence in the YAML switches the default off. Kind turns an enumerator into the
// integer the rows store, and being constexpr it lets the whole table be built at compile time.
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

// The forms' defaults and those of every control; each kind's own come
// from its traits.
constexpr DesignerDefault kFormDefaults[] = {
    KORSET_FORM_COLOUR("header"),
    KORSET_FORM_COLOUR("dialogs"),
    KORSET_FORM_COLOUR("windows"),
    // No other style makes a dialog that can open.
    {"dialogs", 0, "frame_style", "7", {}, "a dialog has a caption and a close box"},
    {"controls", 0, "visible", "1", {}, "a control is placed visible"},
};

#undef KORSET_FORM_COLOUR

}  // namespace

std::span<const DesignerDefault> DesignerDefaults() {
  static const std::vector<DesignerDefault> all = [] {
    std::vector<DesignerDefault> out(std::begin(kFormDefaults), std::end(kFormDefaults));
    for (const ControlKindTraits& t : ControlKindTable())
      for (const KindDefault& d : t.defaults)
        if (!d.field.empty())
          out.push_back({"controls", Kind(t.kind), d.field, d.value, {}, d.why});
    return out;
  }();
  return all;
}

}  // namespace korset::tool
