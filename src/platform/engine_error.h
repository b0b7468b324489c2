// SPDX-License-Identifier: MIT
#pragma once

// What a fallible engine call reports: the error box the user sees (a
// string-table id), the file it is about and why, in a few words, for the
// line beneath the box, authors and logs.

#include <filesystem>
#include <string>

namespace korset {

struct EngineError {
  /// The string-table id of the error box; 0 where the caller words a box
  /// of its own (a save that failed).
  int error_id = 0;
  std::filesystem::path file;  ///< the file it is about
  std::string reason;          ///< "not found", "cut short at offset N: …"
  /// The step that failed, where the reason alone does not say it
  /// ("cannot write", "cannot create a file in"); it goes before the file.
  std::string step = {};
  /// "FILE: REASON", or "STEP FILE: REASON": the line shown beneath the
  /// box's text, and what logs and authors read.
  std::string Detail() const {
    return (step.empty() ? "" : step + " ") + file.string() + ": " + reason;
  }
  bool operator==(const EngineError&) const = default;
};

}  // namespace korset
