// SPDX-License-Identifier: MIT
#pragma once

// The keys of scripts as Qt presses them; the names are the engine's
// (script/script_key_names.h).

#include <QString>
#include <Qt>
#include <optional>

#include "script/script_key_names.h"

namespace korset::ui {

struct ScriptKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;  ///< what the key types, as a keyboard would report it
};

/// The key a script's key name names.
ScriptKey KeyOf(const ScriptKeyName& name);

/// The key of `name`, or nullopt when it is no script key name.
std::optional<ScriptKey> ParseScriptKey(const QString& name);

/// The key that types `c` (for `type`): its text is `c` itself.
ScriptKey KeyOfCharacter(QChar c);

}  // namespace korset::ui
