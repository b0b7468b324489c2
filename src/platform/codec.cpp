// SPDX-License-Identifier: MIT
#include "platform/codec.h"

#include <algorithm>
#include <cctype>

#include "platform/codepage_tables.h"

namespace korset {

// Converts text between single-byte code pages and UTF-8, one code point at a time. Bytes below
// 0x80 pass through unchanged in both directions; the upper half goes through the codec's
// 128-entry table, or maps to the code point of the same value when the table is null. Conversion
// to UTF-8 has no failure result, while the way back gives up on the whole text at the first
// malformed sequence or unmappable character.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Moves `pos` only on success, so a caller that gets nullopt can still look at the offending byte
// and step over it. `pos` must be below `s.size()`, since the first byte is read unchecked.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(pos);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || s.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
  char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + i);
    if ((c >> 6) != 2) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values past U+10FFFF: C0 80 decodes to 0, below the
  // two-byte minimum of 0x80.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

Codec::Codec() : Codec("windows-1252", kCodePage1252) {}

std::string_view Codec::KnownNames() {
  return "windows-1250, windows-1251, windows-1252 (default), iso-8859-1";
}

std::optional<Codec> Codec::ByName(std::string_view name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "windows-" has to come before "windows", or "windows-1252" would be cut to "-1252" and match
  // nothing.
  for (std::string_view prefix : {"windows-", "windows", "cp"}) {
    if (n.starts_with(prefix)) {
      n.erase(0, prefix.size());
      break;
    }
  }
  if (n == "1250") return Codec("windows-1250", kCodePage1250);
  if (n == "1251") return Codec("windows-1251", kCodePage1251);
  if (n == "1252") return Codec("windows-1252", kCodePage1252);
  if (n == "latin1" || n == "iso-8859-1" || n == "iso8859-1" || n == "28591")
    return Codec("iso-8859-1", nullptr);
  return std::nullopt;
}

std::string Codec::ToUtf8(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else
      AppendUtf8(out, upper_ ? upper_[b - 0x80] : char32_t{b});
  }
  return out;
}

std::optional<std::string> Codec::FromUtf8(std::string_view utf8) const {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    auto cp = NextUtf8(utf8, pos);
    if (!cp) return std::nullopt;
    if (*cp < 0x80) {
      out += static_cast<char>(*cp);
      continue;
    }
    if (!upper_) {
      if (*cp > 0xFF) return std::nullopt;
      out += static_cast<char>(*cp);
      continue;
    }
    const char16_t* end = upper_ + 128;
    // The cast drops high bits, so U+100E9 searches for 0xE9; the range check below discards such
    // false hits. A hit at index 5 becomes byte 0x85.
    const char16_t* hit = std::find(upper_, end, static_cast<char16_t>(*cp));
    if (*cp > 0xFFFF || hit == end) return std::nullopt;
    out += static_cast<char>(0x80 + (hit - upper_));
  }
  return out;
}

}  // namespace korset
