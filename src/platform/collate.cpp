// SPDX-License-Identifier: MIT
// Word order as desktop users know it from sorted lists: symbols before
// digits before letters, accented letters with their base letter, then
// accents, then lower case before upper case; the hyphen and the apostrophe
// only decide between texts that are otherwise equal ("coop" < "co-op").

#include "platform/collate.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text_case.h"

namespace korset {
namespace {

// Base letters of U+00C0 to U+017F in lower case. ' ' marks a symbol (the
// multiplication and division signs); digits mark letters that sort as two:
// 1 ae, 2 ss, 3 ij, 4 oe; 5 is thorn, which sorts after z.
constexpr char kLatinBase[] =
    "aaaaaa1ceeeeiiii"   // U+00C0
    "dnooooo ouuuuy52"   // U+00D0
    "aaaaaa1ceeeeiiii"   // U+00E0
    "dnooooo ouuuuy5y"   // U+00F0
    "aaaaaaccccccccdd"   // U+0100
    "ddeeeeeeeeeegggg"   // U+0110
    "gggghhhhiiiiiiii"   // U+0120
    "ii33jjkkklllllll"   // U+0130
    "lllnnnnnnnnnoooo"   // U+0140
    "oo44rrrrrrssssss"   // U+0150
    "ssttttttuuuuuuuu"   // U+0160
    "uuuuwwyyyzzzzzzs";  // U+0170

enum Group : std::uint32_t { kSymbol = 0, kDigit = 1, kLatin = 2, kOtherLetter = 3 };

struct Weight {
  std::uint32_t primary;  ///< group in the top bits, then the letter or code point
  char32_t accent;        ///< 0 for a base letter, else the letter itself
  bool upper;
};

constexpr std::uint32_t Primary(Group g, std::uint32_t w) {
  return (std::uint32_t{g} << 24) | w;
}

// Cyrillic letters in alphabet order: each one's place is four times its
// lower case code point. Letters with a mark sort as their base letter, then
// by the mark; the letters of the other Slavic alphabets go right after the
// Russian letter they follow, in their own alphabet's order.
struct CyrillicRule {
  char32_t letter;
  char32_t follows;
  std::uint32_t rank;  ///< 0: a marked form of `follows`
};
constexpr CyrillicRule kCyrillicRules[] = {
    {0x451, 0x435, 0},  // yo: ye
    {0x453, 0x433, 0},  // gje: ghe
    {0x45C, 0x43A, 0},  // kje: ka
    {0x45E, 0x443, 0},  // short u: u
    {0x491, 0x433, 1},  // ghe with upturn
    {0x452, 0x434, 1},  // dje
    {0x454, 0x435, 1},  // ukrainian ie
    {0x455, 0x437, 1},  // dze
    {0x456, 0x438, 1},  // dotted i
    {0x457, 0x438, 2},  // yi
    {0x458, 0x439, 1},  // je
    {0x459, 0x43B, 1},  // lje
    {0x45A, 0x43D, 1},  // nje
    {0x45B, 0x442, 1},  // tshe
    {0x45F, 0x447, 1},  // dzhe
};

std::uint32_t CyrillicPlace(char32_t lower, char32_t& accent) {
  for (const CyrillicRule& r : kCyrillicRules) {
    if (r.letter != lower) continue;
    if (r.rank == 0) accent = lower;
    return static_cast<std::uint32_t>(r.follows) * 4 + r.rank;
  }
  return static_cast<std::uint32_t>(lower) * 4;
}

// Appends the weights of one character; the hyphen and the apostrophe give
// none and are noted in `ignored` instead.
void AddWeights(char32_t c, std::vector<Weight>& out, std::u32string& ignored) {
  if (c == '-' || c == '\'') {
    ignored += c;
    return;
  }
  char32_t lower = FoldCase(c);
  bool upper = lower != c;
  if (c >= '0' && c <= '9') {
    out.push_back({Primary(kDigit, c - '0'), 0, false});
    return;
  }
  if (lower >= 'a' && lower <= 'z') {
    out.push_back({Primary(kLatin, lower - 'a'), 0, upper});
    return;
  }
  if (c == 0x192) {  // the f with hook of the Western code page
    out.push_back({Primary(kLatin, 'f' - 'a'), c, false});
    return;
  }
  if (lower >= 0xC0 && lower <= 0x17F && kLatinBase[lower - 0xC0] != ' ') {
    char base = kLatinBase[lower - 0xC0];
    if (base == '5') {
      out.push_back({Primary(kLatin, 26), 0, upper});
      return;
    }
    constexpr const char* kTwoLetters[] = {"ae", "ss", "ij", "oe"};
    std::string_view letters =
        base >= '1' && base <= '4' ? kTwoLetters[base - '1'] : std::string_view(&base, 1);
    for (char b : letters)
      out.push_back({Primary(kLatin, static_cast<std::uint32_t>(b - 'a')), lower, upper});
    return;
  }
  if ((lower >= 0x430 && lower <= 0x45F) || lower == 0x491) {
    char32_t accent = 0;
    std::uint32_t place = CyrillicPlace(lower, accent);
    out.push_back({Primary(kOtherLetter, place), accent, upper});
    return;
  }
  if (lower != c || (lower >= 0x3B1 && lower <= 0x3C9)) {  // other cased letters
    out.push_back({Primary(kOtherLetter, static_cast<std::uint32_t>(lower) * 4), 0, upper});
    return;
  }
  out.push_back({Primary(kSymbol, static_cast<std::uint32_t>(c)), 0, false});
}

struct Key {
  std::vector<Weight> weights;
  std::u32string ignored;
};

Key MakeKey(std::string_view utf8) {
  Key key;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::optional<char32_t> c = NextUtf8(utf8, pos);
    if (!c) {  // not UTF-8: a symbol after every other
      key.weights.push_back(
          {Primary(kSymbol, 0x110000u + static_cast<unsigned char>(utf8[pos])), 0, false});
      ++pos;
      continue;
    }
    AddWeights(*c, key.weights, key.ignored);
  }
  return key;
}

template <class Field>
int CompareLevel(const std::vector<Weight>& a, const std::vector<Weight>& b, Field field) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    auto x = field(a[i]);
    auto y = field(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

int CollateTexts(std::string_view a, std::string_view b, const Codec& codec) {
  if (a == b) return 0;
  Key ka = MakeKey(codec.ToUtf8(a));
  Key kb = MakeKey(codec.ToUtf8(b));
  if (int r = CompareLevel(ka.weights, kb.weights, [](const Weight& w) { return w.primary; }))
    return r;
  if (int r = CompareLevel(ka.weights, kb.weights, [](const Weight& w) { return w.accent; }))
    return r;
  if (int r = CompareLevel(ka.weights, kb.weights, [](const Weight& w) { return w.upper; }))
    return r;
  if (ka.ignored != kb.ignored) {
    if (ka.ignored.size() != kb.ignored.size())
      return ka.ignored.size() < kb.ignored.size() ? -1 : 1;
    return ka.ignored < kb.ignored ? -1 : 1;
  }
  // Different texts never compare equal: the bytes decide the rest.
  return a < b ? -1 : 1;
}

}  // namespace korset
