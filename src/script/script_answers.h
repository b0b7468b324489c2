// SPDX-License-Identifier: MIT
#pragma once

// The answers a script gives ahead to the dialogs and boxes that will wait
// for the user, and which dialog takes which: each takes the next answer,
// in order; one of a kind it does not take, or none, cancels it.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "script/script_host.h"

namespace korset {

class ScriptAnswers {
 public:
  void Add(ScriptAnswer answer) { answers_.push_back(std::move(answer)); }

  /// The next answer, when it is of a kind in `takes` (the first names
  /// what the dialog takes). `note` says how the dialog was answered, as
  /// the log shows it: `cancelled`, `cancelled (the answer names a file,
  /// not a printer)`, `ok`, or the quoted value.
  std::optional<ScriptAnswer> Take(const std::vector<ScriptAnswer::Kind>& takes, std::string& note);

  /// Uses up the next answer whatever it is (a box with one button).
  void Drop() {
    if (!answers_.empty()) answers_.pop_front();
  }

 private:
  std::deque<ScriptAnswer> answers_;
};

}  // namespace korset
