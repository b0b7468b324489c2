// SPDX-License-Identifier: MIT
#include "appfile/control_traits.h"

#include "appfile/control_options.h"
#include "appfile/reserved_names.h"

namespace korset {
namespace {

using K = ControlKind;
using C = ContentIs;
using T = StartText;
using F = StartState;
using M = ClickMark;
using S = ClickSounds;
using R = AccessRole;
using TS = TabStopFlag;
using D = DisabledFlag;

// The rows are positional initialisers in the member order of ControlKindTraits. The neighbouring
// flags shows_caption and shows_mnemonic are both bool, so swapping them compiles without
// complaint, and a new member must go in at the same place in each row. The rows stand in
// ascending code order, which ControlKindTable promises, with a gap from 9 to 11. A row that gives
// fewer than four defaults or two files leaves the rest empty: the label fills one default, and
// the other three keep an empty field name.
constexpr ControlKindTraits kTraits[] = {
    {K::Label,
     "label",
     "a text, a group box, or a clock, date or hint line",
     C::Value,
     "",
     T::ValueOrDate,
     F::None,
     true,
     true,
     M::None,
     S::AltNameOrEntrySound,
     R::StaticText,
     false,
     {{{"option6", "1", "a label is no tab stop"}}},
     {},
     TS::Option6Clear,
     D::Option8,
     false},
    {K::Edit,
     "edit",
     "a field the user types into, of one line or several",
     C::Value,
     "",
     T::Value,
     F::None,
     false,
     false,
     M::None,
     S::None,
     R::Pane,
     true,
     {{{"option6", "1", "an edit is a tab stop"},
       {"border", "2", "an edit has a line border"},
       {"back_name", kSystemWindow, "an edit has the window colour"},
       {"alt_name", kSystemWindow, "an edit keeps the window colour while it has the focus"}}},
     {},
     TS::Option6Set,
     D::Option8,
     false},
    {K::PushButton,
     "push_button",
     "a drawn button with a caption or a picture face",
     C::ValueOrPicture,
     "content (picture)",
     T::Value,
     F::None,
     true,
     false,
     M::None,
     S::AltName,
     R::Button,
     true,
     {{{"colour2", "{red: 255, green: 255, blue: 255}", "a push button's light edge is white"},
       {"colour3", "{red: 128, green: 128, blue: 128}", "a push button's dark edge is grey"}}},
     {},
     TS::Option6NotOne,
     D::Option8,
     false},
    {K::RadioButton,
     "radio_button",
     "a round button of a group: one of the group is checked",
     C::Value,
     "",
     T::Value,
     F::Checked,
     true,
     true,
     M::OneOfGroup,
     S::None,
     R::RadioButton,
     false,
     {{{"option6", "1", "a radio button is a tab stop"}}},
     {},
     TS::Option6Set,
     D::Option8,
     true},
    {K::ListBox,
     "list_box",
     "a list of text items",
     C::ItemFile,
     "content (item list)",
     T::None,
     F::Items,
     false,
     false,
     M::None,
     S::None,
     R::Pane,
     false,
     {{{"border", "2", "a list box has a line border"},
       {"back_name", kSystemWindow, "a list box has the window colour"},
       {"alt_name", kSystemWindow, "a list box has the window colour on every other row too"}}},
     {},
     TS::Option6Clear,
     D::Option1OrOption6,
     false},
    {K::ComboBox,
     "combo_box",
     "a drop-down list of text items",
     C::ItemFile,
     "content (item list)",
     T::None,
     F::Items,
     false,
     false,
     M::None,
     S::None,
     R::Pane,
     false,
     {{{"back_name", kSystemWindow, "a combo box has the window colour"},
       {"alt_name", kSystemWindow, "a combo box keeps the window colour while it has the focus"}}},
     {},
     TS::Option6Clear,
     D::Option8,
     false},
    {K::CheckBox,
     "check_box",
     "a box that is checked or not",
     C::Value,
     "",
     T::Value,
     F::Checked,
     true,
     true,
     M::Toggles,
     S::None,
     R::Pane,
     true,
     {{{"option6", "1", "a check box is a tab stop"}}},
     {},
     TS::Option6Set,
     D::Option8,
     true},
    {K::Bitmap,
     "bitmap",
     "a picture with faces for normal, pointer over and pressed",
     C::Bitmap,
     "content (normal face)",
     T::None,
     F::None,
     false,
     false,
     M::None,
     S::AltNameOrEntrySound,
     R::Graphic,
     false,
     {},
     {{{&ControlRec::font_name, "font_name (pressed face)"},
       {&ControlRec::group_name, "group_name (pointer-over face)"}}},
     TS::Option2Clear,
     D::Option8,
     false},
    {K::RichEdit,
     "rich_edit",
     "a read-only rich-text document",
     C::RtfFile,
     "content (rich text)",
     T::None,
     F::None,
     false,
     false,
     M::None,
     S::None,
     R::Pane,
     false,
     {{{"border", "2", "a rich edit has a sunken edge"}}},
     {},
     TS::Option6Clear,
     D::Never,
     false},
    {K::Marquee,
     "marquee",
     "a text scrolling sideways",
     C::Value,
     "",
     T::Value,
     F::None,
     true,
     false,
     M::None,
     S::AltName,
     R::StaticText,
     false,
     {},
     {},
     TS::None,
     D::Never,
     false},
    {K::Animation,
     "animation",
     "pictures shown one after another",
     C::AnimationList,
     "",
     T::None,
     F::None,
     false,
     false,
     M::None,
     S::AltNameOrEntrySound,
     R::Animation,
     false,
     {},
     {},
     TS::Option2Clear,
     D::Option8,
     false},
    {K::WebBrowser,
     "web_browser",
     "a web page or a local HTML file",
     C::StartPage,
     "",
     T::None,
     F::None,
     false,
     false,
     M::None,
     S::None,
     R::Pane,
     false,
     {},
     {},
     TS::None,
     D::Never,
     false},
};

}  // namespace

// The span looks at the static table itself, so it and the pointers from TraitsOf stay valid for
// the whole run.
std::span<const ControlKindTraits> ControlKindTable() {
  return kTraits;
}

// Compares codes row by row, since a code is no index: the gap puts rich_edit, code 12, at index
// 8. Callers must handle null, as the record's kind field can hold any number.
const ControlKindTraits* TraitsOf(std::int32_t code) {
  for (const ControlKindTraits& t : kTraits)
    if (static_cast<std::int32_t>(t.kind) == code) return &t;
  return nullptr;
}

std::optional<std::string_view> ControlKindToName(std::int32_t code) {
  if (const ControlKindTraits* t = TraitsOf(code)) return t->name;
  return std::nullopt;
}

// Matches the whole name, case included: "push_button" gives 3 and "Push_Button" gives nothing.
// The names in the table must stay distinct, or the first row would win.
std::optional<std::int32_t> ControlKindFromName(std::string_view name) {
  for (const ControlKindTraits& t : kTraits)
    if (t.name == name) return static_cast<std::int32_t>(t.kind);
  return std::nullopt;
}

// The result may view c's own alt_name, so it must not be kept past a change to that field or the
// end of the record.
std::string_view ClickSoundOf(const ControlRec& c) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  // Kinds without sounds must leave here, because some use alt_name for a colour: an edit's focus
  // background would otherwise be taken for a sound file.
  if (!t || t->sounds == ClickSounds::None) return {};
  // A bitmap with alt_name ding.wav and entry_sound 1 plays the default sound on a click and
  // ding.wav as the pointer enters; with entry_sound 0 the click plays ding.wav and entering is
  // silent. A push button's click ignores entry_sound.
  if (t->sounds == ClickSounds::AltNameOrEntrySound && c.entry_sound) return kDefaultClickSound;
  return c.alt_name;
}

std::string_view EntrySoundOf(const ControlRec& c) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!t || t->sounds != ClickSounds::AltNameOrEntrySound || !c.entry_sound) return {};
  return c.alt_name;
}

bool ContentIsValue(const ControlRec& c) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!t) return false;
  switch (t->content) {
    case ContentIs::Value:
    case ContentIs::StartPage:
      return true;
    case ContentIs::ValueOrPicture:
      // The opposite of the test in ContentIsFile, so a push button's content is one or the other:
      // transparent 1 means a file, 0 or 2 a value.
      return c.transparent != 1;
    default:
      return false;
  }
}

bool ContentIsFile(const ControlRec& c) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!t) return false;
  switch (t->content) {
    case ContentIs::ItemFile:
    case ContentIs::Bitmap:
    case ContentIs::RtfFile:
      return true;
    case ContentIs::ValueOrPicture:
      return c.transparent == 1;
    // An animation ends here and in the default of ContentIsValue, so its content counts as
    // neither.
    default:
      return false;
  }
}

bool StartsVisible(const ControlRec& c) {
  // The label's row is not marked always_visible, so without this test a group box would follow
  // its visible field.
  if (IsGroupBox(c)) return true;
  const ControlKindTraits* t = TraitsOf(c.kind);
  // Check boxes and radio buttons show even with visible 0; an unknown code goes by visible alone.
  return (t && t->always_visible) || c.visible != 0;
}

AccessRole AccessRoleOf(const ControlRec& c) {
  // Tested first because the label's row would answer StaticText for a group box.
  if (IsGroupBox(c)) return AccessRole::Grouping;
  const ControlKindTraits* t = TraitsOf(c.kind);
  return t ? t->role : AccessRole::Pane;
}

}  // namespace korset
