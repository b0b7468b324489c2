// SPDX-License-Identifier: MIT
// The key names a script may use, and what each presses.

#include "shell/script_keys.h"

#include <gtest/gtest.h>

namespace korset::ui {
namespace {

// Holds the script key names against what they must press: a table of names goes through
// ParseScriptKey, and single characters go through KeyOfCharacter. In both cases the Qt key, the
// modifiers and the typed text are what count, though the character checks look at only one of
// them at a time. Names match in either case, as f12 and pgdown show.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // The text follows Shift, not the case of the name: "Z" types "z", while "Shift+x" types "X".
  const char* text;
};

TEST(ScriptKeys, NamesPressTheirKeys) {
  const Qt::KeyboardModifiers none;
  const KeyCase cases[] = {
      {"a", Qt::Key_A, none, "a"},
      {"Z", Qt::Key_Z, none, "z"},
      {"Shift+x", Qt::Key_X, Qt::ShiftModifier, "X"},
      {"7", Qt::Key_7, none, "7"},
      {"F1", Qt::Key_F1, none, ""},
      {"f12", Qt::Key_F12, none, ""},
      {"Return", Qt::Key_Return, none, "\r"},
      {"Enter", Qt::Key_Enter, none, "\r"},
      {"Tab", Qt::Key_Tab, none, "\t"},
      {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
      {"Space", Qt::Key_Space, none, " "},
      {"Escape", Qt::Key_Escape, none, "\x1b"},
      {"Backspace", Qt::Key_Backspace, none, "\b"},
      {"Delete", Qt::Key_Delete, none, "\x7f"},
      {"Insert", Qt::Key_Insert, none, ""},
      {"Home", Qt::Key_Home, none, ""},
      {"End", Qt::Key_End, none, ""},
      {"PgUp", Qt::Key_PageUp, none, ""},
      {"pgdown", Qt::Key_PageDown, none, ""},
      {"Up", Qt::Key_Up, none, ""},
      {"Down", Qt::Key_Down, none, ""},
      {"Left", Qt::Key_Left, none, ""},
      {"Right", Qt::Key_Right, none, ""},
      // A command types nothing.
      {"Ctrl+E", Qt::Key_E, Qt::ControlModifier, ""},
      {"alt+ctrl+Delete", Qt::Key_Delete, Qt::AltModifier | Qt::ControlModifier, ""},
      {"Shift+Alt+Ctrl+F5", Qt::Key_F5, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
       ""},
  };
  for (const KeyCase& c : cases) {
    std::optional<ScriptKey> k = ParseScriptKey(c.name);
    // An ASSERT, because the lines below dereference k; a name that fails to parse ends the test
    // there and leaves the later rows unchecked.
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->key, c.key) << c.name;
    EXPECT_EQ(k->modifiers, c.modifiers) << c.name;
    EXPECT_EQ(k->text, QString::fromLatin1(c.text)) << c.name;
  }
}

TEST(ScriptKeys, TypedCharactersAreTheirOwnText) {
  EXPECT_EQ(KeyOfCharacter('q').key, Qt::Key_Q);
  // Here a capital does imply Shift, unlike the parsed name "Z" above.
  EXPECT_EQ(KeyOfCharacter('Q').modifiers, Qt::ShiftModifier);
  EXPECT_EQ(KeyOfCharacter('Q').text, "Q");
  EXPECT_EQ(KeyOfCharacter(' ').key, Qt::Key_Space);
  EXPECT_EQ(KeyOfCharacter('\n').key, Qt::Key_Return);
  // Outside ASCII only the text is checked, not the key code.
  EXPECT_EQ(KeyOfCharacter(QChar(0xE9)).text, QString(QChar(0xE9)));
}

}  // namespace
}  // namespace korset::ui
