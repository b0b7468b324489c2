// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korset {

class Player;
struct ActionRec;

/// Whether an action run goes on after an action.
enum class RunFlow { Continue, End };

using ActionHandler = RunFlow (*)(Player& player, const ActionRec& action);

inline constexpr std::int32_t kActionKindCount = 200;

/// What an action's target, operand or text names.
enum class ActionRef : std::uint8_t {
  None,  ///< not read
  Any,   ///< read, but not a name of the application (a literal, a field)
  Control,
  Value,  ///< a variable of any kind
  IntVar,
  Event,  ///< an event name: actions, a dialog or a message box
  File,   ///< a file of the application directory
  Window,
  TitledWindow,  ///< "MAIN_WINDOW", a dialog or a window
  Dialog,
  MessageBox,
  Database,
  MenuItem,
  LoopFlag,  ///< "Y" repeats a sound
};

struct ActionKindInfo {
  std::int32_t kind;
  std::string_view name;  ///< e.g. "label_show"; unique
  ActionRef target;
  ActionRef operand;
  ActionRef text;
  ActionHandler run;
};

/// The kind's entry, or null outside 0 to 199.
const ActionKindInfo* ActionKind(std::int32_t kind);

std::optional<std::int32_t> ActionKindByName(std::string_view name);

}  // namespace korset
