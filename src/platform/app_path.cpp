// SPDX-License-Identifier: MIT
#include "platform/app_path.h"

#include <algorithm>
#include <string>
#include <vector>

namespace korset {
namespace {

// Lower case for the scripts of the supported code pages.
char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;                  // Latin-1
  if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {            // Latin Extended-A
    bool odd_is_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_is_upper) return (c % 2 == 1) ? c + 1 : c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c == 0x178) return 0xFF;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;                // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                              // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x490) return 0x491;
  return c;
}

std::u32string Folded(std::string_view s) {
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

bool HasDriveLetter(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a == b || Folded(a) == Folded(b);
}

std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             std::string_view name) {
  std::string n(name);
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n.empty() || n.front() == '/' || HasDriveLetter(n)) return std::nullopt;

  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= n.size()) {
    std::size_t slash = std::min(n.find('/', start), n.size());
    std::string part = n.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    parts.push_back(std::move(part));
  }
  if (parts.empty()) return std::nullopt;

  std::filesystem::path cur = app_dir;
  bool searching = true;
  for (const std::string& part : parts) {
    std::error_code ec;
    if (searching && !std::filesystem::exists(cur / part, ec)) {
      std::vector<std::string> matches;
      for (std::filesystem::directory_iterator it(cur, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualIgnoringCase(entry, part)) matches.push_back(std::move(entry));
      }
      if (!matches.empty()) {
        cur /= *std::min_element(matches.begin(), matches.end());
        continue;
      }
      searching = false;  // nothing below a missing component can exist
    }
    cur /= part;
  }
  return cur;
}

std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             std::string_view name, const Codec& codec) {
  return AppPath(app_dir, codec.ToUtf8(name));
}

}  // namespace korset
