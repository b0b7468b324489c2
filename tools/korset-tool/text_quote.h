// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace korset::tool {

/// `bytes` in double quotes, each byte outside printable ASCII written as
/// \r, \n, \t, \" , \\ or \xNN: what a file really holds, blanks and line
/// ends included.
inline std::string QuoteBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (b < 0x20 || b >= 0x7f) {
          out += "\\x";
          out += kHex[b >> 4];
          out += kHex[b & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace korset::tool
