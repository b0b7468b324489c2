// SPDX-License-Identifier: MIT
#pragma once

// The Symbol font's own encoding. Word processors write the bytes of a
// font named Symbol (\fcharset2) as they are, the bullet of their lists
// among them (\'b7); without that font here they are read through this
// table as the characters the font draws.

namespace korset::richtext {

/// The character the Symbol font draws for `byte` (0x20 and above; U+FFFD
/// where it draws none), or 0 below 0x20, which is no character of its own.
char32_t SymbolFontCharacter(unsigned char byte);

}  // namespace korset::richtext
