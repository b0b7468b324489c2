// SPDX-License-Identifier: MIT
#include "richtext/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace korset::richtext {
namespace {

// Cuts RTF bytes into tokens in one forward pass, keeping nothing between calls but a position in
// the input. Next handles braces, line ends and plain text itself and hands each backslash to
// ReadControl, which decodes hex escapes, symbols, control words and binary data. Text and binary
// tokens are views into the input, so the input must outlive them.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

Token Of(TokenKind kind) {
  Token t;
  t.kind = kind;
  return t;
}

Token WithText(TokenKind kind, std::string_view text) {
  Token t = Of(kind);
  t.text = text;
  return t;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Token RtfTokenizer::Next() {
  const std::size_t size = input_.size();
  while (pos_ < size) {
    char c = input_[pos_];
    switch (c) {
      case '{':
        ++pos_;
        return Of(TokenKind::kGroupStart);
      case '}':
        ++pos_;
        return Of(TokenKind::kGroupEnd);
      case '\\':
        return ReadControl();
      case '\r':
      case '\n':
        ++pos_;  // line ends in RTF are only there for the reader's comfort
        continue;
      default: {
        // A line end also stops the stretch, so "ab", LF, "cd" arrives as two text tokens.
        std::size_t start = pos_;
        while (pos_ < size) {
          char d = input_[pos_];
          if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n') break;
          ++pos_;
        }
        return WithText(TokenKind::kText, input_.substr(start, pos_ - start));
      }
    }
  }
  // The position stays at the end, so further calls return kEnd again.
  return Token{};
}

Token RtfTokenizer::ReadControl() {
  const std::size_t size = input_.size();
  ++pos_;                            // the backslash
  if (pos_ >= size) return Token{};  // a file cut right after a backslash
  char c = input_[pos_];
  if (!IsLetter(c)) {
    ++pos_;
    if (c == '\'') {
      // Each digit has its own bounds check: an escape cut off by the end of input yields -1
      // instead of a read past it.
      int hi = pos_ < size ? HexValue(input_[pos_]) : -1;
      int lo = pos_ + 1 < size ? HexValue(input_[pos_ + 1]) : -1;
      if (hi < 0 || lo < 0) return Next();  // a broken escape shows nothing
      pos_ += 2;
      Token t = Of(TokenKind::kHexByte);
      t.byte = static_cast<std::uint8_t>(hi * 16 + lo);
      return t;
    }
    Token t = Of(TokenKind::kControlWord);
    if (c == '\r' || c == '\n') {
      t.name = "par";  // a backslash before a line end is an old way of writing \par
    } else {
      t.kind = TokenKind::kControlSymbol;
      t.symbol = c;
    }
    return t;
  }
  std::size_t start = pos_;
  while (pos_ < size && IsLetter(input_[pos_])) ++pos_;
  Token t = Of(TokenKind::kControlWord);
  t.name = input_.substr(start, std::min(pos_ - start, kMaxControlWordLength));
  bool negative = false;
  // A minus sign belongs to the word only when a digit follows; in \b-x the word is b and "-x" is
  // read as text.
  if (pos_ + 1 < size && input_[pos_] == '-' && IsDigit(input_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (pos_ < size && IsDigit(input_[pos_])) {
    // Saturates instead of overflowing: a huge number means "very large".
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    while (pos_ < size && IsDigit(input_[pos_])) {
      // Stopping at kMax + 1 rather than kMax keeps -2147483648 reachable; the clamp below brings
      // a positive 2147483648 down to 2147483647.
      value = std::min(kMax + 1, value * 10 + (input_[pos_] - '0'));
      ++pos_;
    }
    if (negative) value = -value;
    t.has_parameter = true;
    t.parameter = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kMax - 1, kMax));
  }
  // Only one space is taken: a second one is text.
  if (pos_ < size && input_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
  // Without a number \bin passes as an ordinary control word; with zero or a negative one it gives
  // an empty binary token.
  if (t.name == "bin" && t.has_parameter) {
    std::size_t n = t.parameter > 0 ? static_cast<std::size_t>(t.parameter) : 0;
    n = std::min(n, size - pos_);
    Token data = WithText(TokenKind::kBinary, input_.substr(pos_, n));
    pos_ += n;
    return data;
  }
  return t;
}

}  // namespace korset::richtext
