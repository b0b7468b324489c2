// SPDX-License-Identifier: MIT
#pragma once

// What a fallible engine call reports: the error box the user sees (a
// string-table id), the file it is about and why, in a few words, for the
// line beneath the box, authors and logs.

#include <filesystem>
#include <string>

namespace korset {

struct EngineError {
  int error_id = 0;            ///< the string-table id of the error box
  std::filesystem::path file;  ///< the file it is about
  std::string reason;          ///< "not found", "cut short at offset N: …"
  /// "FILE: REASON", the line shown beneath the box's text.
  std::string Detail() const { return file.string() + ": " + reason; }
};

}  // namespace korset
