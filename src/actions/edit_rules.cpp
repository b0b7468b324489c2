// SPDX-License-Identifier: MIT
#include "actions/edit_rules.h"

#include "appfile/named_values.h"

namespace korset {
namespace {

// One list serves key-down codes and characters alike, and the codes of the
// editing and caret keys (Backspace, Tab, Clear, Return, Shift, End, Home,
// the arrows, Insert, Delete) must always pass. As characters the same codes
// are backspace, tab, form feed, carriage return, control code 16 and
// # $ % & ' ( - . — so those eight can be typed into any filtered edit.
bool AlwaysPasses(unsigned char code) {
  switch (code) {
    case kKeyBackspace:
    case kKeyTab:
    case kKeyClear:
    case kKeyReturn:
    case kKeyShift:
    case kKeyInsert:
    case kKeyDelete:
      return true;
    default:
      return code >= kKeyEnd && code <= kKeyDown;
  }
}

}  // namespace

const std::string* EditAllowedChars(const ValueScope& values, const ControlRec& c) {
  return AllowedCharsByName(values, c.group_name);
}

bool EditFilterPasses(const std::string* allowed, unsigned char code) {
  if (!allowed || AlwaysPasses(code)) return true;
  // Key-down codes of letters are the upper-case letters, so the code is
  // compared in upper case: a listed capital admits both cases, a listed
  // small letter nothing.
  const int upper = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
  // The list is compared as signed bytes up to its terminator: characters
  // above 127 in it never match.
  for (char listed : *allowed) {
    if (listed == '\0') break;
    if (static_cast<signed char>(listed) == upper) return true;
  }
  return false;
}

bool EditAdmitsKeyPress(const std::string* allowed, const EditKeyPress& press) {
  return EditFilterPasses(allowed, press.character.value_or(press.key_down));
}

}  // namespace korset
