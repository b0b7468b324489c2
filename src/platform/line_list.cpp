// SPDX-License-Identifier: MIT
#include "platform/line_list.h"

#include <algorithm>

namespace korset {

void ForEachLine(std::string_view bytes, const LineListRules& rules,
                 const std::function<void(std::string_view)>& out) {
  constexpr std::size_t kMaxLine = 2047;
  if (bytes.empty() || (rules.leading_empty_line_ends && bytes.front() == '\n')) return;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    std::string_view line = bytes.substr(pos, end - pos);
    if (rules.zero_byte_ends && line.find('\0') != std::string_view::npos) break;
    if (lf == std::string_view::npos) {
      if (rules.keep_unterminated_last_line) out(line.substr(0, kMaxLine));
      break;
    }
    if (rules.drop_carriage_return && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    out(line.substr(0, kMaxLine));
    pos = lf + 1;
    if (pos < bytes.size() && bytes[pos] == '\n') break;  // the empty line ends the list
  }
}

std::vector<std::string> ReadLineList(std::string_view bytes, const LineListRules& rules) {
  std::vector<std::string> out;
  ForEachLine(bytes, rules, [&](std::string_view line) { out.emplace_back(line); });
  return out;
}

ItemLines ReadItemLines(std::string_view bytes, const LineListRules& rules) {
  ItemLines out;
  // At most a line per line feed, and one after the last.
  out.Reserve(bytes.size(),
              static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  // Carriage returns dropped leave a little room unused; giving it back
  // would copy the whole text once more.
  ForEachLine(bytes, rules, [&](std::string_view line) { out.push_back(line); });
  return out;
}

}  // namespace korset
