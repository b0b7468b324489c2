// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korset {

/// The player's string table: error-box texts (ids 2 to 7) and the texts of
/// the text-file dialogs (ids 9 to 11). Unknown ids give the empty text.
std::string_view StringTableText(int id);

/// Caption of the error box.
inline constexpr std::string_view kErrorBoxCaption = "ERROR";

}  // namespace korset
