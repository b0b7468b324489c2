// SPDX-License-Identifier: MIT
#pragma once

// Moving list, combo and edit contents to and from text files, and picking
// file names with the open and save dialogs. File names come from values.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item_lines.h"
#include "state/player.h"

namespace korset {

/// The message shown when an edit file cannot be read or written.
inline constexpr std::string_view kErrorOpeningFile = "error opening file";

/// The lines of an item file (a list's or combo box's items), or nullopt
/// when it cannot be read.
std::optional<ItemLines> ReadItemFile(const std::filesystem::path& file);

/// Replaces the items of list or combo box `c` with `lines`, all added at
/// once (a sorted control sorts them). A control of another kind keeps what
/// it shows.
void FillItems(Player& p, ControlRec& c, const ItemLines& lines);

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
