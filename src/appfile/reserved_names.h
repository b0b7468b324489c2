// SPDX-License-Identifier: MIT
#pragma once

// The names an application may use that mean something to the player
// rather than naming a record of its own: the engine, the front ends and
// korset-tool's checks all read them from here.

#include <string_view>

namespace korset {

/// The main window's form, in title, layout and control lookups.
inline constexpr std::string_view kMainWindow = "MAIN_WINDOW";
/// Background names that take the desktop's window and dialog colours.
inline constexpr std::string_view kSystemWindow = "SYSTEM_WINDOW";
inline constexpr std::string_view kSystemDialog = "SYSTEM_DIALOG";
/// A label background that paints nothing behind the text.
inline constexpr std::string_view kNullBrush = "NULL_BRUSH";
/// The text variables that receive the address of every finished page.
inline constexpr std::string_view kUrlLocation = "URL_LOCATION";
/// The variable that receives list-box indexes.
inline constexpr std::string_view kListBoxIndex = "LISTBOX_INDEX";
/// The integer variable that receives the current record's position.
inline constexpr std::string_view kRecordNumber = "RECORD_NUMBER";
/// The click sound of a control whose entry sound is on.
inline constexpr std::string_view kDefaultClickSound = "DEF.WAV";
/// A menu item's text that makes it a separator line.
inline constexpr std::string_view kMenuSeparator = "SEPARATOR";

}  // namespace korset
