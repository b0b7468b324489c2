// SPDX-License-Identifier: MIT
#pragma once

// What each action kind does and what its target (T), operand (S), text (X)
// and option (N) mean, beside the kind table. Kinds that run the same
// operation share one note.

#include <string_view>

#include "actions/action_kinds.h"

namespace korset {

struct ActionKindNote {
  /// Most kinds read only some of T, S, X and N; the rest are left empty.
  constexpr ActionKindNote(ActionHandler run_, std::string_view does_,
                           std::string_view target_ = {}, std::string_view operand_ = {},
                           std::string_view text_ = {}, std::string_view option_ = {})
      : run(run_), does(does_), target(target_), operand(operand_), text(text_), option(option_) {}

  ActionHandler run;
  std::string_view does;
  std::string_view target;   ///< T; empty: not read
  std::string_view operand;  ///< S
  std::string_view text;     ///< X
  std::string_view option;   ///< N
};

/// The note of the kind's operation; null for none (a test keeps every kind
/// covered).
const ActionKindNote* NoteOf(const ActionKindInfo& kind);

/// Whether the kind ends the run of its name after it (always, or when its
/// comparison holds).
std::string_view EndsTheRun(const ActionKindInfo& kind);

}  // namespace korset
