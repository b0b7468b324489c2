// SPDX-License-Identifier: MIT
#pragma once

// Splits RTF bytes into tokens. Knows the syntax only: what a control word
// means is the reader's business, except \bin, whose data must not be read
// as RTF.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korset::richtext {

enum class TokenKind {
  kEnd,
  kGroupStart,
  kGroupEnd,
  kControlWord,    ///< name, and parameter when has_parameter
  kControlSymbol,  ///< symbol: the character after the backslash
  kHexByte,        ///< \'hh: byte
  kText,           ///< text: bytes with no special meaning, never CR or LF
  kBinary,         ///< text: the data of \bin N, cut short at the end of input
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string_view name;
  bool has_parameter = false;
  std::int32_t parameter = 0;
  char symbol = 0;
  std::uint8_t byte = 0;
  std::string_view text;
};

/// Longest control word name kept; producers use at most 32 letters, longer
/// ones are read whole and cut to this.
inline constexpr std::size_t kMaxControlWordLength = 32;

class RtfTokenizer {
 public:
  explicit RtfTokenizer(std::string_view input) : input_(input) {}

  Token Next();

  std::size_t position() const { return pos_; }

 private:
  Token ReadControl();
  std::string_view input_;
  std::size_t pos_ = 0;
};

}  // namespace korset::richtext
