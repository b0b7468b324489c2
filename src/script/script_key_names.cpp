// SPDX-License-Identifier: MIT
#include "script/script_key_names.h"

#include <array>
#include <cctype>

namespace korset {
namespace {

constexpr std::array<std::string_view, 17> kNamedKeys{
    "Return", "Enter", "Tab",  "Backtab", "Space", "Escape", "Backspace", "Delete", "Insert",
    "Home",   "End",   "PgUp", "PgDown",  "Up",    "Down",   "Left",      "Right"};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<std::string> BaseName(std::string_view name) {
  for (std::string_view k : kNamedKeys)
    if (SameName(name, k)) return std::string(k);
  if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f') &&
      name[1] != '0') {
    int f = 0;
    for (char c : name.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      f = f * 10 + (c - '0');
    }
    if (f >= 1 && f <= 12) return "F" + std::to_string(f);
    return std::nullopt;
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
  return std::nullopt;
}

}  // namespace

std::optional<ScriptKeyName> ParseScriptKeyName(std::string_view name) {
  ScriptKeyName key;
  for (;;) {
    const std::size_t plus = name.find('+');
    if (plus == std::string_view::npos) break;
    // "Ctrl++" and a name ending in '+' have an empty part: no key of ours.
    const std::string_view part = name.substr(0, plus);
    bool* flag = SameName(part, "Ctrl")    ? &key.ctrl
                 : SameName(part, "Alt")   ? &key.alt
                 : SameName(part, "Shift") ? &key.shift
                                           : nullptr;
    if (!flag || *flag) return std::nullopt;
    *flag = true;
    name.remove_prefix(plus + 1);
  }
  std::optional<std::string> base = BaseName(name);
  if (!base) return std::nullopt;
  key.base = std::move(*base);
  return key;
}

}  // namespace korset
