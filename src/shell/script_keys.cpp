// SPDX-License-Identifier: MIT
#include "shell/script_keys.h"

#include <array>

#include "script/script_key_names.h"

namespace korset::ui {
namespace {

// Turns a key name or a single character into the key code, modifiers and text that a key event
// carries. ParseScriptKey splits a name at its plus signs, gathers the modifiers in front and has
// BaseKey resolve the last part, then fits the text to those modifiers. BaseKey looks in the table
// first, then at the function keys, and hands a letter or digit to KeyOfCharacter, which also
// serves alone for typed text. No state is kept between calls.
struct NamedKey {
  const char* name;
  Qt::Key key;
  const char* text;
};

constexpr std::array kNamedKeys{
    NamedKey{"Return", Qt::Key_Return, "\r"},
    NamedKey{"Enter", Qt::Key_Enter, "\r"},
    NamedKey{"Tab", Qt::Key_Tab, "\t"},
    NamedKey{"Backtab", Qt::Key_Backtab, ""},
    NamedKey{"Space", Qt::Key_Space, " "},
    NamedKey{"Escape", Qt::Key_Escape, "\x1b"},
    NamedKey{"Backspace", Qt::Key_Backspace, "\b"},
    NamedKey{"Delete", Qt::Key_Delete, "\x7f"},
    NamedKey{"Insert", Qt::Key_Insert, ""},
    NamedKey{"Home", Qt::Key_Home, ""},
    NamedKey{"End", Qt::Key_End, ""},
    NamedKey{"PgUp", Qt::Key_PageUp, ""},
    NamedKey{"PgDown", Qt::Key_PageDown, ""},
    NamedKey{"Up", Qt::Key_Up, ""},
    NamedKey{"Down", Qt::Key_Down, ""},
    NamedKey{"Left", Qt::Key_Left, ""},
    NamedKey{"Right", Qt::Key_Right, ""},
};

// The Qt key of a base name as the engine spells it.
ScriptKey BaseKey(const std::string& base) {
  for (const NamedKey& k : kNamedKeys)
    if (base == k.name) return ScriptKey{k.key, {}, QString::fromLatin1(k.text)};
  if (base.size() > 1)  // F1 to F12
    return ScriptKey{static_cast<Qt::Key>(Qt::Key_F1 + std::stoi(base.substr(1)) - 1), {}, {}};
  return KeyOfCharacter(QChar(base[0]));
}

}  // namespace

ScriptKey KeyOfCharacter(QChar c) {
  switch (c.unicode()) {
    case '\n':
    case '\r':
      return {Qt::Key_Return, {}, "\r"};
    case '\t':
      return {Qt::Key_Tab, {}, "\t"};
    default:
      break;
  }
  // Qt's key codes are the upper-case characters; a capital is typed with
  // Shift, as on a keyboard.
  const QChar upper = c.toUpper();
  Qt::KeyboardModifiers mods;
  // 'A' becomes Key_A with Shift and 'a' Key_A without. A sign such as '!' has no case, so it goes
  // out under its own code and without Shift.
  if (c.isUpper()) mods |= Qt::ShiftModifier;
  return {static_cast<Qt::Key>(upper.unicode()), mods, QString(c)};
}

ScriptKey KeyOf(const ScriptKeyName& name) {
  ScriptKey key = BaseKey(name.base);
  Qt::KeyboardModifiers mods;
  if (name.ctrl) mods |= Qt::ControlModifier;
  if (name.alt) mods |= Qt::AltModifier;
  if (name.shift) mods |= Qt::ShiftModifier;
  key.modifiers |= mods;
  // The platform reports Shift+Tab's partner with Shift held.
  if (key.key == Qt::Key_Backtab) key.modifiers |= Qt::ShiftModifier;
  if (name.shift && key.text.size() == 1 && key.text[0].isLetter()) key.text = key.text.toUpper();
  // Ctrl or Alt with a key types nothing: it is a command.
  if (name.ctrl || name.alt) key.text.clear();
  return key;
}

std::optional<ScriptKey> ParseScriptKey(const QString& name) {
  std::optional<ScriptKeyName> parsed = ParseScriptKeyName(name.toStdString());
  if (!parsed) return std::nullopt;
  return KeyOf(*parsed);
}

}  // namespace korset::ui
