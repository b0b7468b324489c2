// SPDX-License-Identifier: MIT
#pragma once

// How a script line is cut into words. A text is written back as one word
// by QuoteText (platform/host_lines.h), so that a printed value can be
// pasted into an expect line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_lines.h"

namespace korset {

/// Splits a script line into words; "double quotes" keep blanks and take
/// \" \\ \n \r \t escapes; `#` outside a word starts a comment. An
/// unterminated quote gives nullopt.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line);

/// The words from `first` on, joined by single blanks.
std::string JoinWords(const std::vector<std::string>& words, std::size_t first = 0);

}  // namespace korset
