// SPDX-License-Identifier: MIT
#include "shell/script_keys.h"

#include <QStringList>
#include <array>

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

struct NamedModifier {
  const char* name;
  Qt::KeyboardModifier modifier;
};

constexpr std::array kModifiers{NamedModifier{"Ctrl", Qt::ControlModifier},
                                NamedModifier{"Alt", Qt::AltModifier},
                                NamedModifier{"Shift", Qt::ShiftModifier}};

std::optional<ScriptKey> BaseKey(const QString& name) {
  for (const NamedKey& k : kNamedKeys)
    if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
      return ScriptKey{k.key, {}, QString::fromLatin1(k.text)};
  // The leading digit is checked so that each key has one spelling: "F12" gives Key_F1 + 11, while
  // "F01", "F0" and "F13" are refused.
  if (name.size() == 2 || name.size() == 3) {
    bool ok = false;
    int f = name.mid(1).toInt(&ok);
    if (name[0].toUpper() == 'F' && ok && f >= 1 && f <= 12 && name[1] != '0')
      return ScriptKey{static_cast<Qt::Key>(Qt::Key_F1 + f - 1), {}, {}};
  }
  // Lowered first because KeyOfCharacter adds Shift to a capital: "A" and "a" name the same
  // unshifted key, and Shift has to be written out.
  if (name.size() == 1 && name[0].unicode() < 128 && name[0].isLetterOrNumber())
    return KeyOfCharacter(name[0].toLower());
  return std::nullopt;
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

std::optional<ScriptKey> ParseScriptKey(const QString& name) {
  QStringList parts = name.split('+');
  // "Ctrl++" and a name ending in '+' have an empty part: no key of ours.
  if (parts.contains(QString())) return std::nullopt;
  const QString base = parts.takeLast();
  Qt::KeyboardModifiers mods;
  for (const QString& part : parts) {
    auto m = std::find_if(kModifiers.begin(), kModifiers.end(), [&](const NamedModifier& n) {
      return part.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0;
    });
    // A part that is no modifier, or one given twice as in "Ctrl+Ctrl+A", makes the whole name
    // invalid.
    if (m == kModifiers.end() || mods.testFlag(m->modifier)) return std::nullopt;
    mods |= m->modifier;
  }
  std::optional<ScriptKey> key = BaseKey(base);
  if (!key) return std::nullopt;
  key->modifiers |= mods;
  // The platform reports Shift+Tab's partner with Shift held.
  if (key->key == Qt::Key_Backtab) key->modifiers |= Qt::ShiftModifier;
  // BaseKey gave the lower-case letter, so "Shift+a" is raised to "A" here. "Shift+1" keeps the
  // text "1".
  if (mods.testFlag(Qt::ShiftModifier) && key->text.size() == 1 && key->text[0].isLetter())
    key->text = key->text.toUpper();
  // Ctrl or Alt with a key types nothing: it is a command.
  if (mods & (Qt::ControlModifier | Qt::AltModifier)) key->text.clear();
  return key;
}

}  // namespace korset::ui
