// SPDX-License-Identifier: MIT
#include "platform/text_case.h"

#include "platform/codec.h"

namespace korset {

char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1
  if (c == 0x178) return 0xFF;  // Y with diaeresis pairs with Latin-1, not with its neighbour
  if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {  // Latin Extended-A
    bool odd_is_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_is_upper) return (c % 2 == 1) ? c + 1 : c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x490) return 0x491;
  return c;
}

std::u32string FoldedUtf8(std::string_view s) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < s.size()) {
    auto cp = NextUtf8(s, pos);
    if (!cp) {  // not UTF-8: compare the remaining bytes as they are
      out += static_cast<char32_t>(0x110000 + static_cast<unsigned char>(s[pos]));
      ++pos;
      continue;
    }
    out += FoldCase(*cp);
  }
  return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a == b || FoldedUtf8(a) == FoldedUtf8(b);
}

}  // namespace korset
