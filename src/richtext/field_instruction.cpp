// SPDX-License-Identifier: MIT
#include "richtext/field_instruction.h"

#include <cctype>
#include <optional>

namespace korset::richtext {
namespace {

class ArgumentReader {
 public:
  explicit ArgumentReader(std::string_view s) : s_(s) {}

  std::optional<std::string> Next() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    if (pos_ >= s_.size()) return std::nullopt;
    std::string arg;
    if (s_[pos_] == '"') {
      ++pos_;
      while (pos_ < s_.size() && s_[pos_] != '"') {
        // Inside quotes a backslash escapes the next character; producers
        // double the backslashes of Windows paths this way.
        if (s_[pos_] == '\\' && pos_ + 1 < s_.size()) ++pos_;
        arg += s_[pos_++];
      }
      ++pos_;
      return arg;
    }
    while (pos_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[pos_])))
      arg += s_[pos_++];
    return arg;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

}  // namespace

std::string HyperlinkTarget(std::string_view instruction) {
  ArgumentReader args(instruction);
  std::optional<std::string> word = args.Next();
  if (!word || !EqualsNoCase(*word, "HYPERLINK")) return {};
  std::string url;
  std::string anchor;
  while (std::optional<std::string> arg = args.Next()) {
    if (*arg == "\\l") {
      if (auto a = args.Next()) anchor = *a;
    } else if (*arg == "\\o" || *arg == "\\t") {
      args.Next();  // tooltip and target frame: not part of the address
    } else if (!arg->empty() && (*arg)[0] == '\\') {
      // \m, \n and the like take no argument
    } else if (url.empty()) {
      url = *arg;
    }
  }
  if (!anchor.empty()) url += "#" + anchor;
  return url;
}

}  // namespace korset::richtext
