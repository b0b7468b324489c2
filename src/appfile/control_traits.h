// SPDX-License-Identifier: MIT
#pragma once

// Each control kind described once: what its `content` names, what its
// window starts with, what the designer fills in for it, which files a
// check expects, how a reader names it and the line the format reference
// gives it. Creation, the tool and the front ends read this table instead
// of deciding per kind themselves.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "appfile/control_kinds.h"
#include "appfile/records.h"

namespace korset {

/// What a kind's `content` names.
enum class ContentIs {
  Value,           ///< a value (variable or field) whose text it shows
  ValueOrPicture,  ///< a value, or a picture file while `transparent` is 1
  ItemFile,        ///< a file of item lines
  Bitmap,          ///< the picture file of its normal face
  AnimationList,   ///< nothing read: the frames come from NAME.ANM
  RtfFile,         ///< a rich-text file
  StartPage,       ///< a value holding the first page's address
};

/// The text a window is created with.
enum class StartText {
  None,
  Value,        ///< the value of `content`
  ValueOrDate,  ///< today's date for a date field, else the value of `content`
};

/// What else the window holds when it is created.
enum class StartState {
  None,
  Items,    ///< the lines of the item file; with option5 the first is chosen
  Checked,  ///< checked while option5 is non-zero
};

/// What a click does to the mark of a check box or radio button while its
/// option2 asks for it (MarksOnClick).
enum class ClickMark {
  None,
  Toggles,     ///< the mark flips
  OneOfGroup,  ///< it is checked and the rest of its group cleared
};

/// Sounds that a click plays and that a check expects as files.
enum class ClickSounds {
  None,
  AltName,              ///< `alt_name`
  AltNameOrEntrySound,  ///< `alt_name`, and the default click sound while entry_sound is set
};

/// How a reader of the screen names the control (front ends map it to theirs).
enum class AccessRole { Pane, StaticText, Grouping, Button, Graphic, Animation, RadioButton };

/// Which field makes a control of the kind a tab stop when it is created.
enum class TabStopFlag {
  None,           ///< never one
  Option6Clear,   ///< option6 is 0
  Option6Set,     ///< option6 is non-zero
  Option6NotOne,  ///< option6 is anything but 1
  Option2Clear,   ///< option2 is 0
};

/// Which fields create a control of the kind disabled.
enum class DisabledFlag {
  Never,
  Option8,           ///< option8 is non-zero
  Option1OrOption6,  ///< option1 or option6 is non-zero
};

/// A field the designer fills for a new control of this kind.
struct KindDefault {
  std::string_view field;
  std::string_view value;  ///< as YAML writes it
  std::string_view why;    ///< for the format reference
};

/// A file field, besides `content`, that a check expects to name a file.
struct KindFile {
  std::string ControlRec::*field = nullptr;
  std::string_view label;  ///< how the check's line names it
};

struct ControlKindTraits {
  ControlKind kind;
  std::string_view name;  ///< the authoring tool's name
  std::string_view what;  ///< one line for the format reference
  ContentIs content;
  std::string_view content_label;  ///< how a check names a file `content`
  StartText first_text;
  StartState first_state;
  bool shows_caption;   ///< its text is a caption a reader says (else its name)
  bool shows_mnemonic;  ///< an ampersand underlines the next letter
  ClickMark click_mark;
  ClickSounds sounds;
  AccessRole role;
  bool starts_arrow_group;  ///< arrow keys stop before it (radio buttons decide per group)
  std::array<KindDefault, 4> defaults;
  std::array<KindFile, 2> files;
  TabStopFlag tab_stop;
  DisabledFlag disabled;
  bool always_visible;  ///< shown at creation whatever `visible` says
};

/// Every control kind, in code order.
std::span<const ControlKindTraits> ControlKindTable();

/// The authoring tool's name of kind `code` ("push_button").
std::optional<std::string_view> ControlKindToName(std::int32_t code);

/// The kind code of a name the authoring tool gives.
std::optional<std::int32_t> ControlKindFromName(std::string_view name);

/// The traits of kind `code`, or null for a number that is no control kind.
const ControlKindTraits* TraitsOf(std::int32_t code);

/// The sound a click on `c` plays as the button is let go, as its kind has
/// it: its alt_name, or the default click sound while entry_sound is set;
/// empty for a kind without sounds.
std::string_view ClickSoundOf(const ControlRec& c);
/// The sound the pointer plays as it enters `c`: its alt_name while
/// entry_sound is set, for a kind whose click may play the default sound;
/// empty otherwise.
std::string_view EntrySoundOf(const ControlRec& c);

/// True when `c`'s content names a value (checks look the name up).
bool ContentIsValue(const ControlRec& c);

/// True when `c`'s content names a file of the application directory.
bool ContentIsFile(const ControlRec& c);

/// True for the kinds whose window holds item lines (lists and combo boxes).
inline bool HoldsItems(const ControlKindTraits& t) {
  return t.first_state == StartState::Items;
}

/// True for the kinds whose window holds a mark (check boxes and radio buttons).
inline bool HoldsMark(const ControlKindTraits& t) {
  return t.first_state == StartState::Checked;
}

/// Whether `c`'s window is shown when it is created: `visible`, except for
/// the kinds (and the group box) that are always shown.
bool StartsVisible(const ControlRec& c);

/// The reader's role of `c`: its kind's, a group box's for a group box.
AccessRole AccessRoleOf(const ControlRec& c);

}  // namespace korset
