// SPDX-License-Identifier: MIT
#pragma once

// The key names of scripts: a letter or digit, F1 to F12, Return, Enter,
// Tab, Backtab, Space, Escape, Backspace, Delete, Insert, Home, End, PgUp,
// PgDown, Up, Down, Left, Right; each may follow Ctrl+, Alt+ and Shift+ in
// any order and combination. Names are matched without regard to case.

#include <QString>
#include <Qt>
#include <optional>

namespace korset::ui {

struct ScriptKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;  ///< what the key types, as a keyboard would report it
};

/// The key of `name`, or nullopt when it is not one of the names above.
std::optional<ScriptKey> ParseScriptKey(const QString& name);

/// The key that types `c` (for `type`): its text is `c` itself.
ScriptKey KeyOfCharacter(QChar c);

}  // namespace korset::ui
