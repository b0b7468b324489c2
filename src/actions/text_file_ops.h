// SPDX-License-Identifier: MIT
#pragma once

// Moving list, combo and edit contents to and from text files, and picking
// file names with the open and save dialogs. File names come from values.

#include <filesystem>
#include <string_view>

#include "actions/player.h"

namespace korset {

/// The message shown when an edit file cannot be read or written.
inline constexpr std::string_view kErrorOpeningFile = "error opening file";

/// Replaces the items of list or combo box `c` with the lines of a file, all
/// added at once (a sorted control sorts them); nothing when the file cannot
/// be read. A control of another kind keeps what it shows.
void FillItemsFromFile(Player& p, ControlRec& c, const std::filesystem::path& file);

/// Kinds 103 and 120 (the same for both kinds of control).
void LoadItemFile(Player& p, std::string_view t, std::string_view s);
/// Kinds 104 and 121: the items are written, then the control is emptied.
void SaveItemFile(Player& p, std::string_view t, std::string_view s);
void LoadEditFile(Player& p, std::string_view t, std::string_view s);
void SaveEditFile(Player& p, std::string_view t, std::string_view s);
void ChooseFile(Player& p, FileDialog kind, std::string_view t, std::string_view s);

}  // namespace korset
