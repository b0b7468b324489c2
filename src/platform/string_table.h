// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korset {

/// The player's string table: error-box texts (ids 2 to 7) and the texts of
/// the text-file dialogs (ids 9 to 11). Unknown ids give the empty text.
std::string_view StringTableText(int id);

/// The error-box ids of the string table, the only ids Host::ShowErrorBox
/// is given.
inline constexpr int kErrorReadDataFile = 2;
inline constexpr int kErrorAllocateMemory = 3;
inline constexpr int kErrorCreateDialog = 4;
inline constexpr int kErrorCreateChildWindow = 5;
inline constexpr int kErrorDestroyChildClass = 6;
inline constexpr int kErrorCreateControl = 7;
/// The texts of the text-file dialogs: the filter, the open and save titles.
inline constexpr int kTextFileFilter = 9;
inline constexpr int kOpenTextFileTitle = 10;
inline constexpr int kSaveTextFileTitle = 11;

/// Caption of the error box.
inline constexpr std::string_view kErrorBoxCaption = "ERROR";

}  // namespace korset
