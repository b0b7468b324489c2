// SPDX-License-Identifier: MIT
#include "richtext/list_numbering.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "richtext/rtf_limits.h"

namespace korset::richtext {
namespace {

// Counts numbered paragraphs and writes their markers. ListNumbering is filled through AddList and
// AddOverride; its NextMarker goes from override to list to level, moves that level's count on and
// joins the marker's pieces. OldNumbering needs no tables and compares each numbered paragraph's
// format with the last one at its level. Both keep their counts between calls, so paragraphs must
// come once each and in document order.
std::string Roman(int n, bool upper) {
  static constexpr std::pair<int, const char*> kDigits[] = {
      {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
      {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"},
  };
  std::string out;
  for (auto [value, digits] : kDigits) {
    // The values fall and include the subtractive pairs, so taking the largest that fits is
    // enough: 1994 gives m, cm, xc, iv.
    for (; n >= value; n -= value) out += digits;
  }
  if (upper) {
    for (char& c : out) c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Counts stop at the largest number rather than wrap, whatever start a
// hostile file gives.
int NextCount(int n) {
  return n < std::numeric_limits<int>::max() ? n + 1 : n;
}

std::string Ordinal(int n) {
  // 11, 12 and 13 take "th" whatever their last digit: 112 gives 112th, but 122 gives 122nd.
  const int tens = n % 100;
  const int ones = n % 10;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : ones == 1              ? "st"
                       : ones == 2              ? "nd"
                       : ones == 3              ? "rd"
                                                : "th";
  return std::to_string(n) + suffix;
}

}  // namespace

NumberStyle NumberStyleOfLevelFormat(int nfc) {
  switch (nfc) {
    case 1:
      return NumberStyle::kUpperRoman;
    case 2:
      return NumberStyle::kLowerRoman;
    case 3:
      return NumberStyle::kUpperLetter;
    case 4:
      return NumberStyle::kLowerLetter;
    case 5:
      return NumberStyle::kOrdinal;
    case 22:
      return NumberStyle::kDecimalZero;
    case 23:
    case 255:
      return NumberStyle::kNone;
    default:
      return NumberStyle::kDecimal;
  }
}

std::string ListNumberText(int n, NumberStyle style) {
  switch (style) {
    case NumberStyle::kNone:
      return {};
    case NumberStyle::kUpperRoman:
    case NumberStyle::kLowerRoman:
      // Past what Roman numerals write, the number stays a number.
      if (n >= 1 && n < 4000) return Roman(n, style == NumberStyle::kUpperRoman);
      break;
    case NumberStyle::kUpperLetter:
    case NumberStyle::kLowerLetter:
      // After Z the letter doubles, then triples; the count is bounded so
      // that a huge start cannot make a huge marker.
      if (n >= 1 && n <= 26 * 10) {
        const char first = style == NumberStyle::kUpperLetter ? 'A' : 'a';
        // For 28, 27 / 26 + 1 makes two letters and 27 % 26 = 1 picks B, so the marker is BB.
        return std::string(static_cast<std::size_t>((n - 1) / 26 + 1),
                           static_cast<char>(first + (n - 1) % 26));
      }
      break;
    case NumberStyle::kOrdinal:
      if (n >= 0) return Ordinal(n);
      break;
    case NumberStyle::kDecimalZero:
      if (n >= 0 && n < 10) return "0" + std::to_string(n);
      break;
    case NumberStyle::kDecimal:
      break;
  }
  return std::to_string(n);
}

void ListNumbering::AddList(int list_id, std::vector<ListLevel> levels) {
  if (lists_.size() >= kMaxTableEntries && !lists_.contains(list_id)) return;
  // Levels past kListLevels are dropped, so an index valid for levels is also valid for count and
  // counted.
  levels.resize(std::min<std::size_t>(levels.size(), kListLevels));
  // Adding a list id again replaces the whole entry, its running counts included.
  lists_[list_id] = List{.levels = std::move(levels)};
}

void ListNumbering::AddOverride(int override_number, int list_id) {
  if (overrides_.size() >= kMaxTableEntries && !overrides_.contains(override_number)) return;
  overrides_[override_number] = list_id;
}

std::optional<std::string> ListNumbering::NextMarker(int ls, int level) {
  auto which = overrides_.find(ls);
  if (which == overrides_.end()) return std::nullopt;
  auto found = lists_.find(which->second);
  if (found == lists_.end()) return std::nullopt;
  List& list = found->second;
  level = std::clamp(level, 0, kListLevels - 1);
  // The list exists but does not define this level, so the marker is empty rather than nullopt,
  // and nothing is counted.
  if (static_cast<std::size_t>(level) >= list.levels.size()) return std::string();
  const auto at = static_cast<std::size_t>(level);
  list.count[at] = list.counted[at] ? NextCount(list.count[at]) : list.levels[at].start;
  list.counted[at] = true;
  // Deeper levels start over: after 2 and its sub-items 1 to 3, the next paragraph here is 3 and
  // its first sub-item is 1 again, given starts of 1.
  for (std::size_t deeper = at + 1; deeper < kListLevels; ++deeper) list.counted[deeper] = false;

  std::string marker;
  for (const MarkerPiece& piece : list.levels[at].marker) {
    if (piece.level < 0) {
      marker += piece.text;
      continue;
    }
    const auto of = static_cast<std::size_t>(piece.level);
    if (of >= list.levels.size()) continue;
    // A level not yet counted shows its start but stays uncounted, so its own first paragraph
    // still gets that number.
    const int n = list.counted[of] ? list.count[of] : list.levels[of].start;
    marker += ListNumberText(n, list.levels[of].style);
  }
  return marker;
}

std::string OldNumbering::NextMarker(const OldNumberFormat& format) {
  using Kind = OldNumberFormat::Kind;
  switch (format.kind) {
    case Kind::kNone:
      running_ = false;
      return {};
    case Kind::kContinue:
      // Like a bullet, this leaves running_ and the counts alone, so the numbers go on after it.
      return {};
    case Kind::kBullet:
      return format.before + format.after;
    case Kind::kBody:
    case Kind::kOutline:
      break;
  }
  if (!running_) counted_.fill(false);
  running_ = true;
  const auto at = format.kind == Kind::kBody
                      ? std::size_t{0}
                      : static_cast<std::size_t>(std::clamp(format.level, 1, kListLevels));
  // Another format at the same level starts a list of its own.
  if (!(last_[at] == format)) counted_[at] = false;
  last_[at] = format;
  count_[at] = counted_[at] ? NextCount(count_[at]) : format.start;
  counted_[at] = true;
  // The body's slot 0 is not a level above the outline's, so counting a body paragraph leaves the
  // outline counts as they are.
  if (at > 0) {
    for (std::size_t deeper = at + 1; deeper < counted_.size(); ++deeper) counted_[deeper] = false;
  }
  return format.before + ListNumberText(count_[at], format.style) + format.after;
}

}  // namespace korset::richtext
