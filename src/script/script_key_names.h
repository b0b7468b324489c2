// SPDX-License-Identifier: MIT
#pragma once

// The key names of scripts: a letter or digit, F1 to F12, Return, Enter,
// Tab, Backtab, Space, Escape, Backspace, Delete, Insert, Home, End, PgUp,
// PgDown, Up, Down, Left, Right; each may follow Ctrl+, Alt+ and Shift+ in
// any order and combination, each once. Names are matched without regard
// to case.

#include <optional>
#include <string>
#include <string_view>

namespace korset {

struct ScriptKeyName {
  /// The key as the list above spells it (`PgDown`, `F5`), or its letter
  /// or digit in lower case.
  std::string base;
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

/// The key `name` names; nullopt when it is none of the names above.
std::optional<ScriptKeyName> ParseScriptKeyName(std::string_view name);

/// The desktop's virtual-key code of `key`'s base, as menu accelerators
/// store it (0x41 for `a`, 0x74 for `F5`, 0x1B for `Escape`).
int VirtualKeyOf(const ScriptKeyName& key);

}  // namespace korset
