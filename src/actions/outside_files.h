// SPDX-License-Identifier: MIT
#pragma once

// Files that values name by path (the edit files) may lie anywhere. Inside
// the application's directory they are the application's own; a file
// outside it, wherever links lead, is the user's, and the application
// reads or writes it only when the user allows.

#include <filesystem>
#include <optional>
#include <string_view>

#include "state/player.h"

namespace korset {

/// The file a value names: an absolute path as it is; a relative one
/// written the application's way (backslashes, any letter case) from the
/// application directory, ".." components included. nullopt for an empty
/// name or one with a drive letter.
std::optional<std::filesystem::path> FileNamedByValue(const Player& p, std::string_view value);

/// Whether the application may read or write `file`: always inside its
/// directory (links followed); outside it, when the host says the user
/// allows it. Something that is not a regular file is never written.
bool MayUseFile(Player& p, const std::filesystem::path& file, FileAccess access);

}  // namespace korset
