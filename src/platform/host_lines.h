// SPDX-License-Identifier: MIT
#pragma once

// The lines every host that logs (the headless player, korset-tool run)
// writes, in one format, so that the same run prints the same lines
// whichever host plays it, and a printed text can be pasted into a
// script's expect line.

#include <string>
#include <string_view>

#include "platform/host.h"

namespace korset {

/// `utf8` in double quotes, with `"` `\` newline, return and tab escaped
/// as \" \\ \n \r \t (the escapes a script line reads).
std::string QuoteText(std::string_view utf8);

/// `message box ICON "CAPTION" "TEXT"` (texts in UTF-8).
std::string MessageBoxLine(MessageIcon icon, std::string_view caption, std::string_view text);

}  // namespace korset
