// SPDX-License-Identifier: MIT
#pragma once

// Texts of one name or item per line feed, as the application's list files
// are written. The readers differ in small ways, which the rules say.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item_lines.h"

namespace korset {

struct LineListRules {
  /// A file that starts with a line feed holds nothing (field lists).
  bool leading_empty_line_ends = false;
  /// One carriage return before a line feed is dropped (list files).
  bool drop_carriage_return = false;
  /// A zero byte ends the reading; its line is not kept (list files).
  bool zero_byte_ends = false;
  /// A last line without a line feed is kept.
  bool keep_unterminated_last_line = false;
};

/// The lines of `bytes` up to the first empty line (a line feed right after
/// the one that ended a line) or the end. Each line is cut to 2047 bytes.
std::vector<std::string> ReadLineList(std::string_view bytes, const LineListRules& rules);
/// The same lines, held as one block (item files may hold millions).
ItemLines ReadItemLines(std::string_view bytes, const LineListRules& rules);
/// The same lines, one call each, in order.
void ForEachLine(std::string_view bytes, const LineListRules& rules,
                 const std::function<void(std::string_view)>& line);

/// Field lists: names up to each line feed; a leading empty line means no
/// fields; a last name without a line feed still counts.
inline constexpr LineListRules kFieldListRules{true, false, false, true};
/// List and combo files: carriage returns dropped, a zero byte ends them,
/// a last line without a line feed still counts.
inline constexpr LineListRules kItemFileRules{false, true, true, true};
/// Animation lists: carriage returns kept in the names; a last name without
/// a line feed is not used.
inline constexpr LineListRules kAnimationListRules{false, false, false, false};

}  // namespace korset
