// SPDX-License-Identifier: MIT
#pragma once

// The edit's allowed-characters filter. A string variable named by the
// edit's group name lists the characters it admits; the filter judges both
// the key-down code of a key and the character the key types, on one list.

#include <optional>
#include <string>

#include "appfile/application.h"
#include "appfile/value_scope.h"

namespace korset {

/// The desktop's key-down codes that the filter always lets through, and the
/// two caret keys it does not.
enum EditKeyCode : unsigned char {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyClear = 12,
  kKeyReturn = 13,
  kKeyShift = 16,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
};

/// The edit's allowed-characters text; null (no filter) when its group name
/// is empty or names no string variable.
const std::string* EditAllowedChars(const ValueScope& values, const ControlRec& c);

/// Whether the filter lets one key-down code or one character code through.
/// `allowed` null: every code passes.
bool EditFilterPasses(const std::string* allowed, unsigned char code);

/// One key press as the desktop reports it to the edit: the key's key-down
/// code and, for a key that types one, the character (a control key gives a
/// control character: Ctrl+V is 22).
struct EditKeyPress {
  unsigned char key_down = 0;
  std::optional<unsigned char> character;
};

/// Whether the press does its work in the edit. A key that types a character
/// does all its work by that character, so its key-down code decides nothing;
/// a key that types none (a caret or editing key) is judged by its key-down
/// code.
bool EditAdmitsKeyPress(const std::string* allowed, const EditKeyPress& press);

}  // namespace korset
