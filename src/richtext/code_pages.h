// SPDX-License-Identifier: MIT
#pragma once

// The code pages of \'hh bytes in RTF, turned into UTF-8.
//
// 1250, 1251 and 1252 go through the engine's own tables, the bytes of the
// Symbol and Wingdings fonts through theirs. Every other page
// goes through glibc's iconv: 437, 850, 874, 1253 to 1258, the Mac Roman page
// 10000, and the double-byte pages 932, 936, 949 and 950, whose lead and
// trail bytes arrive as two separate escapes and are decoded together. When
// iconv has no converter for a page the bytes are read as 1252, so that the
// text stays visible; a byte sequence the page does not define becomes
// U+FFFD.

#include <iconv.h>

#include <map>
#include <string>
#include <string_view>

#include "richtext/symbol_font.h"

namespace korset::richtext {

inline constexpr int kDefaultCodePage = 1252;
/// The bytes of the fonts named Symbol and Wingdings, read through those
/// fonts' own tables (see symbol_font.h). 42 is the number the system gives
/// the symbol encoding; Wingdings has no number of its own, so it gets one
/// beyond every real page.
inline constexpr int kSymbolCodePage = 42;
inline constexpr int kWingdingsCodePage = 0x10000 + 42;

/// The page a symbol font's bytes are read in, 0 for kNone.
int CodePageOfSymbolFont(SymbolFont font);

/// The symbol font whose bytes `code_page` reads, or kNone for a real page.
/// Asked of every stretch of text, so inline.
constexpr SymbolFont SymbolFontOfCodePage(int code_page) {
  return code_page == kSymbolCodePage      ? SymbolFont::kSymbol
         : code_page == kWingdingsCodePage ? SymbolFont::kWingdings
                                           : SymbolFont::kNone;
}

/// No \fcharset given for a font.
inline constexpr int kNoCharset = -1;

/// The code page of a font's \fcharset: 0 (ANSI) is Windows-1252 whatever
/// the document's \ansicpg; `ansi_code_page` for 1 ("the system's"), for a
/// font without a charset and for the charsets not known.
int CodePageOfCharset(int charset, int ansi_code_page);

/// True for the pages where a byte may start a two-byte character.
bool IsDoubleByteCodePage(int code_page);

class CodePageDecoder {
 public:
  CodePageDecoder() = default;
  CodePageDecoder(const CodePageDecoder&) = delete;
  CodePageDecoder& operator=(const CodePageDecoder&) = delete;
  ~CodePageDecoder();

  /// Appends the UTF-8 form of `bytes` in `code_page` to `out`.
  void Decode(int code_page, std::string_view bytes, std::string& out);

 private:
  iconv_t Converter(int code_page);
  std::map<int, iconv_t> converters_;  ///< opened on first use; failed ones too
};

}  // namespace korset::richtext
