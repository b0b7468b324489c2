// SPDX-License-Identifier: MIT
// The key names a script may use.

#include "script/script_key_names.h"

#include <gtest/gtest.h>

namespace korset {
namespace {

TEST(ScriptKeyNames, NamesAreReadWithTheirModifiers) {
  struct Case {
    const char* name;
    const char* base;
    bool ctrl, alt, shift;
  };
  // The base comes back in one fixed spelling whatever case was typed, and a capital letter does
  // not imply Shift: "Z" gives "z" with shift false. Modifiers may stand in another order than
  // Ctrl, Alt, Shift.
  const Case cases[] = {
      {"a", "a", false, false, false},
      {"Z", "z", false, false, false},
      {"7", "7", false, false, false},
      {"f12", "F12", false, false, false},
      {"pgdown", "PgDown", false, false, false},
      {"Ctrl+E", "e", true, false, false},
      {"alt+ctrl+Delete", "Delete", true, true, false},
      {"Shift+Alt+Ctrl+F5", "F5", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<ScriptKeyName> k = ParseScriptKeyName(c.name);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->base, c.base);
    EXPECT_EQ(k->ctrl, c.ctrl);
    EXPECT_EQ(k->alt, c.alt);
    EXPECT_EQ(k->shift, c.shift);
  }
}

TEST(ScriptKeyNames, OtherNamesAreUnknown) {
  // Function keys run from F1 to F12 without leading zeros. A modifier needs a key after it and
  // may not repeat, and "\xC3\xA9" is one character but two bytes.
  for (const char* name : {"PageDown", "F13", "F0", "F01", "F1x", "Ctrl+", "+E", "Ctrl++",
                           "Ctrl+Ctrl+E", "Meta+E", "Ctrl E", "ab", "", "\xC3\xA9", "Esc"})
    EXPECT_FALSE(ParseScriptKeyName(name)) << name;
}

}  // namespace
}  // namespace korset
