// SPDX-License-Identifier: MIT
#include "script/script_key_names.h"

#include <array>
#include <cctype>

namespace korset {
namespace {

// Turns a key name as a script writes it into modifiers and a base key, and the base into a
// virtual-key code. ParseScriptKeyName takes the modifiers off the front and BaseName brings the
// rest to one fixed spelling. VirtualKeyOf compares without folding case and relies on that
// spelling, so a key's base should come from the parser. A name added here needs the same spelling
// in kVirtualKeys, or its code is 0.
constexpr std::array<std::string_view, 17> kNamedKeys{
    "Return", "Enter", "Tab",  "Backtab", "Space", "Escape", "Backspace", "Delete", "Insert",
    "Home",   "End",   "PgUp", "PgDown",  "Up",    "Down",   "Left",      "Right"};

bool SameName(std::string_view a, std::string_view b) {
  // Equal lengths are settled first, which keeps the index into b within range below.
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
  // f5 becomes F5, while F0, F05 and F13 are no keys. A lone F is one character long and falls
  // through to the letters.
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
  // Lower case keeps the letter f apart from the function keys, whose base starts with a capital
  // F.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
  return std::nullopt;
}

struct NamedKey {
  std::string_view name;
  int virtual_key;
};
// Return and Enter share a code, and so do Tab and Backtab, so the code alone does not tell such a
// pair apart.
constexpr std::array<NamedKey, 17> kVirtualKeys{{{"Return", 0x0D},
                                                 {"Enter", 0x0D},
                                                 {"Tab", 0x09},
                                                 {"Backtab", 0x09},
                                                 {"Space", 0x20},
                                                 {"Escape", 0x1B},
                                                 {"Backspace", 0x08},
                                                 {"Delete", 0x2E},
                                                 {"Insert", 0x2D},
                                                 {"Home", 0x24},
                                                 {"End", 0x23},
                                                 {"PgUp", 0x21},
                                                 {"PgDown", 0x22},
                                                 {"Up", 0x26},
                                                 {"Down", 0x28},
                                                 {"Left", 0x25},
                                                 {"Right", 0x27}}};

}  // namespace

int VirtualKeyOf(const ScriptKeyName& key) {
  const std::string& b = key.base;
  // A letter's code is that of its capital: base a gives 0x41.
  if (b.size() == 1 && std::isalpha(static_cast<unsigned char>(b[0])))
    return std::toupper(static_cast<unsigned char>(b[0]));
  if (b.size() == 1 && std::isdigit(static_cast<unsigned char>(b[0]))) return b[0];
  // The codes run on from F1 at 0x70, so F5 gives 0x70 + 5 - 1 = 0x74. No other base of two or
  // more characters starts with a capital F, so stoi meets digits only in a parsed key.
  if (b.size() >= 2 && b[0] == 'F') return 0x70 + std::stoi(b.substr(1)) - 1;
  for (const NamedKey& k : kVirtualKeys)
    if (k.name == b) return k.virtual_key;
  return 0;
}

std::optional<ScriptKeyName> ParseScriptKeyName(std::string_view name) {
  ScriptKeyName key;
  // Each pass takes one prefix up to its plus sign. For shift+Ctrl+A the passes set shift, then
  // ctrl, and leave A as the base.
  for (;;) {
    const std::size_t plus = name.find('+');
    if (plus == std::string_view::npos) break;
    // "Ctrl++" and a name ending in '+' have an empty part: no key of ours.
    const std::string_view part = name.substr(0, plus);
    bool* flag = SameName(part, "Ctrl")    ? &key.ctrl
                 : SameName(part, "Alt")   ? &key.alt
                 : SameName(part, "Shift") ? &key.shift
                                           : nullptr;
    // An unknown prefix fails, and so does a repeated one, whose flag is already set.
    if (!flag || *flag) return std::nullopt;
    *flag = true;
    name.remove_prefix(plus + 1);
  }
  // An empty rest, as in an empty name or after a last plus sign, matches no key and fails here.
  std::optional<std::string> base = BaseName(name);
  if (!base) return std::nullopt;
  key.base = std::move(*base);
  return key;
}

}  // namespace korset
