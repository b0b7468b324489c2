// SPDX-License-Identifier: MIT
#pragma once

// Numbers as the player shows them, and texts read as numbers. The results
// are those of the C formats "%5d", "%05d", "%10.2f" and "%010.2f" built from
// a variable's width and decimals, cut to the 2047 characters a value buffer
// holds, and independent of the user's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace korset {

/// `value` in a field of `width` characters ("%%0%dd" or "%%%dd"); a
/// negative width left-justifies.
std::string FormatInteger(std::int32_t value, std::int32_t width, bool zero_pad);

/// `prefix` (literal text) and `value` in a field of `width` characters with
/// `decimals` digits after the point ("%s%%0%s.%sf" or "%s%%%s.%sf"). A
/// negative `decimals` is taken as the default of six.
std::string FormatNumber(double value, std::string_view prefix, std::int32_t width,
                         std::int32_t decimals, bool zero_pad);

/// Leading white space, an optional sign, then decimal digits up to the
/// first other character; no digits gives 0. Values beyond 32 bits saturate.
std::int32_t ParseIntegerText(std::string_view text);

/// Leading white space, an optional sign, digits with an optional decimal
/// point and exponent, up to the first character that does not fit; nothing
/// readable gives 0.0. Overflow gives an infinity, underflow zero.
double ParseNumberText(std::string_view text);

/// A double truncated toward zero into 32 bits; out of range (or not a
/// number) gives the smallest 32-bit integer.
std::int32_t TruncateToInt32(double value);

}  // namespace korset
