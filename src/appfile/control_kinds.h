// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace korset {

/// Control kind codes of `ControlRec::kind`.
enum class ControlKind : std::int32_t {
  Label = 1,
  Edit = 2,
  PushButton = 3,
  RadioButton = 4,
  ListBox = 5,
  ComboBox = 6,
  CheckBox = 7,
  Bitmap = 8,
  // Codes 9 to 11 name no kind, so a code cannot serve as an index into a table of the twelve
  // kinds.
  RichEdit = 12,
  Marquee = 13,
  Animation = 14,
  WebBrowser = 15,
};

// The codes in kControlKindNames are plain numbers, so a change in ControlKind must be repeated
// there by hand.
struct ControlKindName {
  std::int32_t code;
  std::string_view name;
};

/// The authoring tool's names of the control kinds.
inline constexpr std::array<ControlKindName, 12> kControlKindNames = {{
    {1, "label"},
    {2, "edit"},
    {3, "push_button"},
    {4, "radio_button"},
    {5, "list_box"},
    {6, "combo_box"},
    {7, "check_box"},
    {8, "bitmap"},
    {12, "rich_edit"},
    {13, "marquee"},
    {14, "animation"},
    {15, "web_browser"},
}};

// An unlisted code, such as 9, gives nullopt.
inline std::optional<std::string_view> ControlKindToName(std::int32_t code) {
  for (const auto& k : kControlKindNames)
    if (k.code == code) return k.name;
  return std::nullopt;
}

// The match is exact: "edit" gives 2, "Edit" gives nullopt.
inline std::optional<std::int32_t> ControlKindFromName(std::string_view name) {
  for (const auto& k : kControlKindNames)
    if (k.name == name) return k.code;
  return std::nullopt;
}

}  // namespace korset
