// SPDX-License-Identifier: MIT
#include "appfile/value_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace korset {
namespace {

constexpr std::size_t kMaxText = 2047;

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Pads `body` to `width` as printf does; `zero_pad` puts the zeros after the
// sign. `extra_zeros` are trailing digits that `body` stands for but does
// not hold. The result is cut to kMaxText.
std::string Pad(std::string body, std::size_t extra_zeros, std::int64_t width, bool zero_pad) {
  bool left = width < 0;
  std::uint64_t field = static_cast<std::uint64_t>(left ? -width : width);
  std::uint64_t length = body.size() + extra_zeros;
  std::size_t pad =
      field > length ? static_cast<std::size_t>(std::min<std::uint64_t>(field - length, kMaxText))
                     : 0;
  body.append(std::min(extra_zeros, kMaxText), '0');
  std::string out;
  if (left) {
    out = std::move(body);
    out.append(pad, ' ');
  } else if (zero_pad) {
    std::size_t sign = (!body.empty() && (body[0] == '-' || body[0] == '+')) ? 1 : 0;
    out = body.substr(0, sign);
    out.append(pad, '0');
    out.append(body, sign);
  } else {
    out.assign(pad, ' ');
    out += body;
  }
  if (out.size() > kMaxText) out.resize(kMaxText);
  return out;
}

// For a number too large or too small for a double: the power of ten just
// above its first significant digit (positive for huge, not positive for
// tiny), from the mantissa's digits and the exponent, saturated.
std::int64_t DecimalMagnitude(std::string_view mantissa, std::string_view exponent) {
  std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  std::size_t first = mantissa.find_first_not_of("0.");
  std::int64_t magnitude = 0;
  if (first != std::string_view::npos)
    magnitude = first < point ? static_cast<std::int64_t>(point - first)
                              : -static_cast<std::int64_t>(first - point - 1);
  std::int64_t e = 0;
  bool negative = false;
  for (char c : exponent.substr(std::min<std::size_t>(1, exponent.size()))) {
    if (c == '-') negative = true;
    if (IsDigit(c)) e = std::min<std::int64_t>(e * 10 + (c - '0'), std::int64_t{1} << 40);
  }
  return magnitude + (negative ? -e : e);
}

}  // namespace

std::string FormatInteger(std::int32_t value, std::int32_t width, bool zero_pad) {
  char buf[16];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return Pad(std::string(buf, end), 0, width, zero_pad);
}

std::string FormatNumber(double value, std::string_view prefix, std::int32_t width,
                         std::int32_t decimals, bool zero_pad) {
  std::string body;
  std::size_t extra_zeros = 0;
  if (std::isnan(value)) {
    body = std::signbit(value) ? "-nan" : "nan";
    zero_pad = false;  // the 0 flag does not apply to inf and nan
  } else if (std::isinf(value)) {
    body = value < 0 ? "-inf" : "inf";
    zero_pad = false;
  } else {
    // A double's exact decimal expansion ends within 1074 places; past that
    // every digit is zero, so only that many are worked out.
    constexpr int kExactPlaces = 1100;
    int precision = decimals < 0 ? 6 : decimals;
    int worked = std::min(precision, kExactPlaces);
    extra_zeros = static_cast<std::size_t>(precision - worked);
    char buf[1500];
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, worked).ptr;
    body.assign(buf, end);
  }
  std::string out(prefix);
  out += Pad(std::move(body), extra_zeros, width, zero_pad);
  if (out.size() > kMaxText) out.resize(kMaxText);
  return out;
}

std::int32_t ParseIntegerText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{1} << 32;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

double ParseNumberText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t start = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  std::size_t mantissa_end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  double value = 0.0;
  auto result =
      std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    value = DecimalMagnitude(text.substr(start, mantissa_end - start),
                             text.substr(mantissa_end, i - mantissa_end)) > 0
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  return negative ? -value : value;
}

std::int32_t TruncateToInt32(double value) {
  double t = std::trunc(value);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(t);
}

}  // namespace korset
