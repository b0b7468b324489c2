// SPDX-License-Identifier: MIT
#pragma once

// The patterns of expect lines: Perl-compatible regular expressions over
// UTF-8, matched without recursion, so that a long value (a rich edit's
// whole text, a long list) is matched like a short one.

#include <optional>
#include <string>
#include <string_view>

namespace korset {

struct PatternMatch {
  bool matched = false;
  /// Why the pattern could not be used: it does not compile, or matching
  /// it passed the matcher's limits.
  std::optional<std::string> error;
};

/// Whether `pattern` matches somewhere in `text`.
PatternMatch MatchPattern(std::string_view pattern, std::string_view text);

}  // namespace korset
