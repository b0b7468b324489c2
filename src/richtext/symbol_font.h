// SPDX-License-Identifier: MIT
#pragma once

// Fonts whose bytes are glyphs of their own. Word processors write the codes
// of Symbol and Wingdings as they are (a list's bullet among them, \'b7 in
// Symbol), as bytes or as \uN with N below 256 or in U+F020 to U+F0FF, where
// the system puts such fonts' glyphs. Without those fonts here the codes are
// read through these tables as the characters the fonts draw.

#include <string_view>

namespace korset::richtext {

enum class SymbolFont { kNone, kSymbol, kWingdings };

/// The symbol font of that face name (as the system compares names: case
/// does not count), or kNone.
SymbolFont SymbolFontNamed(std::string_view name);

/// The character `font` draws for `code` (0x20 and above; U+FFFD where it
/// draws none), or 0 below 0x20, which is no character of its own.
char32_t SymbolFontCharacter(SymbolFont font, unsigned char code);

/// What \uN means in `font`: the character its code draws when N is one of
/// its codes (below 256, or U+F000 plus the code), else N itself.
char32_t SymbolFontUnicode(SymbolFont font, char32_t n);

}  // namespace korset::richtext
