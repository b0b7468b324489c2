// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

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

}  // namespace korset
