// SPDX-License-Identifier: MIT
#pragma once

// The one table of the script language: each command's words, syntax,
// help and example, and whether every host plays it or only the player,
// which adds what needs pixels and a pointer. The README's table and the
// player's --help are made from it.

#include <span>
#include <string>
#include <string_view>

namespace korset {

/// Who plays a command: every host (the engine runs it), or only the Qt
/// player, which draws.
enum class ScriptPlayedBy { EveryHost, Player };

/// Whether an entry's words start a line or follow `print`/`expect`.
enum class ScriptWord { Command, Subject };

struct ScriptCommandEntry {
  ScriptWord kind;
  /// The words it stands for, blank-separated (`click right-click`): the
  /// first of a line, or the subject after `print`/`expect`; `~` is the
  /// pattern that replaces an expected value.
  std::string_view words;
  /// How a line writes it, as Markdown code spans.
  std::string_view syntax;
  /// One line for --help.
  std::string_view summary;
  /// What it does, for the README.
  std::string_view help;
  /// A line that uses it; empty when the syntax shows it plainly.
  std::string_view example;
  ScriptPlayedBy played_by;
};

/// Every command and subject, in the order the README lists them.
std::span<const ScriptCommandEntry> ScriptCommandTable();

/// The README's table of script commands (Markdown).
std::string ScriptCommandsMarkdown();

/// The script commands as `korset --help` lists them.
std::string ScriptCommandsUsage();

}  // namespace korset
