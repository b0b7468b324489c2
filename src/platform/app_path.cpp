// SPDX-License-Identifier: MIT
#include "platform/app_path.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_case.h"

namespace korset {
namespace {

bool HasDriveLetter(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

}  // namespace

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
      for (std::filesystem::directory_iterator it(cur, ec), end; !ec && it != end;
           it.increment(ec)) {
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
