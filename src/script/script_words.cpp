// SPDX-License-Identifier: MIT
#include "script/script_words.h"

namespace korset {
namespace {

// Splits a script line into words and joins words with single blanks. The split is one pass with
// two flags: in_word says a word has begun, and quoted makes blanks and # plain text until the
// closing quote.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size()) {
        const char n = line[++i];
        word += n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      // Set before any character follows, so `""` gives an empty word instead of none.
      in_word = true;
    } else if (IsBlank(c)) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else if (c == '#' && !in_word) {
      // Only a # that starts a word begins a comment: `a#b` is one word, `a #b` gives just `a`.
      break;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) return std::nullopt;
  if (in_word) words.push_back(word);
  return words;
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t first) {
  std::string out;
  for (std::size_t i = first; i < words.size(); ++i) {
    if (i > first) out += ' ';
    out += words[i];
  }
  return out;
}

}  // namespace korset
