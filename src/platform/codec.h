// SPDX-License-Identifier: MIT
#pragma once

// 8-bit texts of the application in its code page, to and from UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace korset {

class Codec {
 public:
  /// Windows-1252, the default.
  Codec();

  /// A code page by name: "1252", "cp1252", "windows-1252" and the like for
  /// 1250, 1251 and 1252; "latin1" or "iso-8859-1" for ISO 8859-1.
  static std::optional<Codec> ByName(std::string_view name);

  /// Names accepted by ByName, for help texts.
  static std::string_view KnownNames();

  std::string_view name() const { return name_; }

  std::string ToUtf8(std::string_view bytes) const;

  /// The code-page bytes of a UTF-8 text; nullopt when the text is not valid
  /// UTF-8 or holds a character the code page lacks.
  std::optional<std::string> FromUtf8(std::string_view utf8) const;

 private:
  Codec(std::string_view name, const char16_t* upper) : name_(name), upper_(upper) {}
  std::string_view name_;
  const char16_t* upper_;  ///< bytes 0x80..0xFF; null for ISO 8859-1
};

/// Appends the UTF-8 form of code point `cp` to `out`.
void AppendUtf8(std::string& out, char32_t cp);

/// Decodes the next code point of `s` at `pos`, advancing `pos`; nullopt on
/// a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos);

}  // namespace korset
