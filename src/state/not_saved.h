// SPDX-License-Identifier: MIT
#pragma once

// Saying that a file the application saved was not written. The operation
// itself fails as it always did; the user learns that the data is not on
// disk instead of losing it unawares.

#include <filesystem>

#include "platform/safe_file.h"
#include "state/player.h"

namespace korset {

enum class SaveBox {
  Once,  ///< data files: a box the first time each file fails in a run
  None,  ///< edits, which show their own "error opening file"
};

/// The box's words: "Couldn't save PEOPLE.DBS: read-only file system".
std::string NotSavedText(const std::filesystem::path& file, const EngineError& why);

/// A line on standard error naming the file and the reason, every time;
/// with SaveBox::Once also the host's box, once per file and run.
void SayNotSaved(Player& p, const std::filesystem::path& file, const EngineError& why, SaveBox box);

}  // namespace korset
