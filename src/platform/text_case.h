// SPDX-License-Identifier: MIT
#pragma once

// Letter case for the scripts of the supported code pages.

#include <string>
#include <string_view>

namespace korset {

/// The lower-case form of a letter; other code points as they are.
char32_t FoldCase(char32_t c);

/// The code points of a UTF-8 text in lower case; bytes that are not UTF-8
/// map to values above U+10FFFF, so they still compare.
std::u32string FoldedUtf8(std::string_view s);

/// True when two UTF-8 names are equal apart from letter case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace korset
