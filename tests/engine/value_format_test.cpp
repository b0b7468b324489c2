// SPDX-License-Identifier: MIT
// Number formats must give what the C formats built from a variable's width
// and decimals give, cut to the 2047 characters a value buffer holds.

#include "appfile/value_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace korset {
namespace {

// Checks the conversions between values and text: formatting is compared with fixed texts and with
// what snprintf writes, parsing and truncation with fixed values. IntFormat and NumberFormat build
// the C format from the same arguments the tested function gets, and Printf runs it and cuts the
// result to kCut. Fields too large for snprintf have their expected text spelled out instead.
constexpr std::size_t kCut = 2047;
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// What printf makes of the format the player builds, cut like a value buffer.
template <class... Args>
std::string Printf(const std::string& format, Args... args) {
  // The first call measures and the second writes, with one byte more for the terminating zero.
  // Callers must keep to lengths that snprintf can return as an int.
  int n = std::snprintf(nullptr, 0, format.c_str(), args...);
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::snprintf(buf.data(), buf.size(), format.c_str(), args...);
  std::string out(buf.data(), static_cast<std::size_t>(n));
  if (out.size() > kCut) out.resize(kCut);
  return out;
}

// A negative width puts its minus sign into the format, where C reads it as the flag for left
// alignment. That flag overrides zero padding, so 42 with width -5 gives "42   " either way.
std::string IntFormat(std::int32_t width, bool zero_pad) {
  return (zero_pad ? "%0" : "%") + std::to_string(width) + "d";
}

// The prefix is pasted in front of the format, so it must hold no percent sign. The width covers
// the number alone: "$ " with width 8 gives 10 characters.
std::string NumberFormat(const std::string& prefix, std::int32_t width, std::int32_t decimals,
                         bool zero_pad) {
  return prefix + (zero_pad ? "%0" : "%") + std::to_string(width) + "." + std::to_string(decimals) +
         "f";
}

struct IntCase {
  std::int32_t value;
  std::int32_t width;
  bool zero_pad;
  const char* expected;
};

TEST(FormatInteger, WidthsSignsAndPadding) {
  const IntCase cases[] = {
      {42, 5, true, "00042"},
      {42, 5, false, "   42"},
      {-42, 5, true, "-0042"},
      {-42, 5, false, "  -42"},
      {42, 4, true, "0042"},
      {42, 4, false, "  42"},
      {42, -5, false, "42   "},
      {42, -5, true, "42   "},
      {-42, -5, true, "-42  "},
      {42, 0, false, "42"},
      {42, 0, true, "42"},
      {0, 3, true, "000"},
      {123456, 3, true, "123456"},
      {kIntMin, 13, true, "-002147483648"},
      {kIntMax, 0, false, "2147483647"},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(IntFormat(c.width, c.zero_pad) + " of " + std::to_string(c.value));
    std::string got = FormatInteger(c.value, c.width, c.zero_pad);
    // The literal fixes the text itself; the next check shows that the C library agrees.
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(got, Printf(IntFormat(c.width, c.zero_pad), c.value));
  }
}

struct NumberCase {
  double value;
  const char* prefix;
  std::int32_t width;
  std::int32_t decimals;
  bool zero_pad;
  // Null in the long cases, which are compared with printf alone and do not read it.
  const char* expected;
};

TEST(FormatNumber, PrefixWidthDecimalsAndPadding) {
  // 2.5, 3.5 and 0.125 are exact in binary and so true ties. 0.1 is not, and 20 decimals show its
  // exact stored value, so the digits cannot come from a shortest representation. Negative zero
  // keeps its sign.
  const NumberCase cases[] = {
      {3.14159, "$ ", 8, 2, false, "$     3.14"},
      {3.14159, "$ ", 10, 2, true, "$ 0000003.14"},
      {3.14159, "", 8, 2, false, "    3.14"},
      {-3.14159, "", 8, 2, true, "-0003.14"},
      {-3.14159, "", 8, 2, false, "   -3.14"},
      {3.14159, "", 0, 0, false, "3"},
      {3.14159, "", -8, 2, true, "3.14    "},
      {2.5, "", 0, 0, false, "2"},  // halfway cases round to even, as printf does
      {3.5, "", 0, 0, false, "4"},
      {0.125, "", 0, 2, false, "0.12"},
      {1e20, "", 0, 2, false, "100000000000000000000.00"},
      {-0.0, "", 0, 1, false, "-0.0"},
      {0.1, "", 0, 20, false, "0.10000000000000000555"},
  };
  for (const NumberCase& c : cases) {
    std::string format = NumberFormat(c.prefix, c.width, c.decimals, c.zero_pad);
    SCOPED_TRACE(format);
    std::string got = FormatNumber(c.value, c.prefix, c.width, c.decimals, c.zero_pad);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(got, Printf(format, c.value));
  }
}

TEST(FormatNumber, NegativeDecimalsMeanSix) {
  // Compared with literals, because a negative number after the point does not make a valid printf
  // format. In the second check the width of 12 counts the sign, two added zeros and the six
  // decimals.
  EXPECT_EQ(FormatNumber(3.14159, "", 0, -1, false), "3.141590");
  EXPECT_EQ(FormatNumber(-2.0, "$ ", 12, -7, true), "$ -0002.000000");
}

TEST(FormatNumber, InfinityAndNanArePaddedWithBlanksOnly) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Zero padding is asked for here, but zeros in front of "inf" would not read as a number, so C
  // pads with blanks.
  EXPECT_EQ(FormatNumber(inf, "", 6, 2, true), "   inf");
  EXPECT_EQ(FormatNumber(-inf, "", -6, 2, false), "-inf  ");
  EXPECT_EQ(FormatNumber(nan, "$ ", 5, 2, true), "$   nan");
  EXPECT_EQ(FormatNumber(-nan, "", 0, 2, false), "-nan");
  for (double v : {inf, -inf, nan, -nan})
    EXPECT_EQ(FormatNumber(v, "", 7, 3, true), Printf("%07.3f", v));
}

// Fields longer than the buffer: exactly the first 2047 characters of what
// printf writes, checked against printf itself for sizes it can still write.
TEST(FormatLong, CutIsExactlyWhatPrintfStartsWith) {
  // The widths lie just below, at and above the cut, with one far beyond it on either side.
  for (std::int32_t width : {2046, 2047, 2048, 3000, -3000}) {
    for (bool zero_pad : {false, true}) {
      for (std::int32_t value : {42, -42}) {
        SCOPED_TRACE(IntFormat(width, zero_pad) + " of " + std::to_string(value));
        std::string got = FormatInteger(value, width, zero_pad);
        EXPECT_EQ(got, Printf(IntFormat(width, zero_pad), value));
        // The numbers are shorter than these widths, so the width alone decides the length.
        EXPECT_EQ(got.size(), std::min<std::size_t>(kCut, std::abs(width)));
      }
    }
  }
  // The prefix counts towards the cut: "$ " and a field of 2046 make 2048 characters, so the last
  // digit is lost. The smallest double has 1074 decimals and ends in 25, so rounding it to 1073 is
  // an exact tie that goes to the even 2.
  const NumberCase cases[] = {
      {1.0 / 3.0, "", 3000, 2500, false, nullptr},
      {1.0 / 3.0, "", 3000, 2500, true, nullptr},
      {-1.0 / 3.0, "$ ", 3000, 2500, true, nullptr},
      {1.0 / 3.0, "$ ", -3000, 2500, false, nullptr},
      {1.0 / 3.0, "", 10, 2500, false, nullptr},
      {1e308, "", 0, 2500, false, nullptr},
      {-1.7976931348623157e308, "$ ", 2100, 1000, true, nullptr},
      {4.9406564584124654e-324, "", 0, 1100, false, nullptr},  // every digit of the smallest double
      {4.9406564584124654e-324, "", 0, 1073, false, nullptr},  // rounding at the last exact place
      {123.456, "", 2040, 3, true, nullptr},
      {123.456, "$ ", 2046, 3, false, nullptr},
  };
  for (const NumberCase& c : cases) {
    std::string format = NumberFormat(c.prefix, c.width, c.decimals, c.zero_pad);
    SCOPED_TRACE(format);
    std::string got = FormatNumber(c.value, c.prefix, c.width, c.decimals, c.zero_pad);
    EXPECT_EQ(got, Printf(format, c.value));
    EXPECT_LE(got.size(), kCut);
  }
}

// The largest widths and precisions must neither take long nor build the
// whole field before cutting it.
TEST(FormatLong, LargestWidthAndDecimalsGiveTheBufferFull) {
  EXPECT_EQ(FormatInteger(7, kIntMax, false), std::string(kCut, ' '));
  // The sign comes before the zeros, and the 7 lies far beyond the cut.
  EXPECT_EQ(FormatInteger(-7, kIntMax, true), "-" + std::string(kCut - 1, '0'));
  // The smallest width has no positive counterpart in 32 bits, so negating it as an int32 would
  // overflow.
  EXPECT_EQ(FormatInteger(7, kIntMin, true), "7" + std::string(kCut - 1, ' '));
  // Here the zeros are decimals and not padding: the number alone is already longer than its
  // width.
  EXPECT_EQ(FormatNumber(1.5, "$ ", kIntMax, kIntMax, true), "$ 1.5" + std::string(kCut - 5, '0'));
  EXPECT_EQ(FormatNumber(1.5, "", kIntMax, 2, false), std::string(kCut, ' '));
  EXPECT_EQ(FormatNumber(-2.0, "", 0, kIntMax, false), "-2." + std::string(kCut - 3, '0'));
  EXPECT_EQ(FormatNumber(-2.0, "", kIntMin, kIntMax, false), "-2." + std::string(kCut - 3, '0'));
  std::string long_prefix(3000, 'p');
  // The prefix fills the buffer by itself, so nothing of the number is seen.
  EXPECT_EQ(FormatNumber(1.0, long_prefix, 5, 2, false), std::string(kCut, 'p'));
}

struct IntParse {
  const char* text;
  std::int32_t expected;
};

TEST(ParseIntegerText, LeadingDigitsWithSignAndSaturation) {
  // Reading stops at the first misfit and gives 0 if no digit came before it. A prefix is not
  // skipped, so "$ 12" gives 0. Values out of range stop at the nearer limit, unlike in
  // TruncateToInt32.
  const IntParse cases[] = {
      {"12abc", 12},
      {"", 0},
      {"-7", -7},
      {"+8", 8},
      {" \t\n 42", 42},
      {"abc", 0},
      {"- 5", 0},
      {"3.99", 3},
      {"$ 12", 0},
      {"0042", 42},
      {"2147483647", kIntMax},
      {"2147483648", kIntMax},
      {"-2147483648", kIntMin},
      {"-2147483649", kIntMin},
      {"99999999999999999999999", kIntMax},
      {"-99999999999999999999999", kIntMin},
  };
  for (const IntParse& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIntegerText(c.text), c.expected);
  }
}

struct NumberParse {
  std::string text;
  double expected;
};

TEST(ParseNumberText, DecimalReadingUpToTheFirstMisfit) {
  const double inf = std::numeric_limits<double>::infinity();
  // An exponent without digits is ignored, so "2e+" is 2. Hexadecimal, "inf" and "nan" are not
  // read, although strtod would take them. The long texts need digits and exponent combined before
  // the range is judged: a 1 in the 401st decimal place with e350 is 1e-51, neither zero nor
  // infinity.
  const NumberParse cases[] = {
      {"3.5", 3.5},
      {"  -2.25xyz", -2.25},
      {"+4", 4.0},
      {".5", 0.5},
      {"5.", 5.0},
      {".", 0.0},
      {"-.", 0.0},
      {"1e3", 1000.0},
      {"1.5E-2x", 0.015},
      {"2e", 2.0},
      {"2e+", 2.0},
      {"2e-x", 2.0},
      {"$ 3.14", 0.0},
      {"$3", 0.0},
      {"abc", 0.0},
      {"", 0.0},
      {"0x1A", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"1e400", inf},
      {"-1e400", -inf},
      {"1e-400", 0.0},
      {"12abc", 12.0},
      {"1,5", 1.0},
      {std::string(400, '9'), inf},
      {"1" + std::string(400, '0') + "e-50", inf},
      {"0." + std::string(400, '0') + "1e5", 0.0},
      {"0." + std::string(400, '0') + "1e350", 1e-51},
      {"1" + std::string(300, '0') + "e-300", 1.0},
  };
  for (const NumberParse& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // The comparison is exact, so a result one step away from the nearest double fails.
    EXPECT_EQ(ParseNumberText(c.text), c.expected);
  }
}

TEST(TruncateToInt32, TowardZeroAndOutOfRangeToTheSmallest) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {3.99, 3},
      {-3.99, -3},
      {-0.5, 0},
      {2147483647.9, kIntMax},
      {-2147483648.9, kIntMin},
      {2147483648.0, kIntMin},
      {-2147483649.0, kIntMin},
      {1e300, kIntMin},
      {std::numeric_limits<double>::infinity(), kIntMin},
      {-std::numeric_limits<double>::infinity(), kIntMin},
      {std::numeric_limits<double>::quiet_NaN(), kIntMin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TruncateToInt32(c.value), c.expected);
  }
}

}  // namespace
}  // namespace korset
