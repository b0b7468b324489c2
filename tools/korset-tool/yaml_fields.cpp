// SPDX-License-Identifier: MIT
#include "yaml_fields.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "actions/action_kinds.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"

namespace korset::tool {

// yaml-cpp counts lines from 0, and a node made in code rather than parsed has a negative mark.
// Such a node gives 0, which BuildError takes as an unknown line.
int LineOf(const YAML::Node& node) {
  YAML::Mark m = node.Mark();
  return m.line >= 0 ? m.line + 1 : 0;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // The shift below needs an unsigned value: where char is signed, a byte such as 0xe9 would
    // otherwise give a negative index into kDigits.
    auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// Tries 15, 16 and then 17 significant digits and stops at the first text that strtod reads back
// as the same value; 17 are enough for any IEEE double. 0.1 stops at 15, while 0.1 + 0.2 goes on
// to 0.30000000000000004.
std::string FormatDouble(double v) {
  // NaN never compares equal to itself, so the round-trip test below could not recognise it.
  // ParseDouble accepts these same spellings.
  if (std::isnan(v)) return ".nan";
  if (std::isinf(v)) return v > 0 ? ".inf" : "-.inf";
  char buf[40];
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  std::string s = buf;
  // Keep it a float to the reader's eye.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

void EmitText(YAML::Emitter& out, std::string_view bytes, const Codec& codec) {
  // Quoting keeps blanks at the ends and line breaks, and keeps a text such as 12 or ~ from
  // reading as a number or a null.
  out << YAML::DoubleQuoted << codec.ToUtf8(bytes);
}

void EmitRaw(YAML::Emitter& out, const char* key, const RawPatches& raw) {
  // Without patches even the key is left out.
  if (raw.empty()) return;
  out << YAML::Key << key << YAML::Value << YAML::Flow << YAML::BeginMap;
  for (const RawPatch& p : raw)
    out << YAML::Key << p.offset << YAML::Value << YAML::DoubleQuoted << ToHex(p.bytes);
  out << YAML::EndMap;
}

namespace {

std::string Scalar(const YAML::Node& node, std::string_view what, const char* expected) {
  if (!node.IsScalar())
    throw BuildError(LineOf(node), std::string(what) + ": expected " + expected);
  return node.Scalar();
}

// Takes an optional sign, then decimal digits or 0x and hex digits: "-0x10" is -16, while "010" is
// ten, not octal. Both bounds are inclusive.
std::int64_t ParseInteger(const YAML::Node& node, std::string_view what, std::int64_t lo,
                          std::int64_t hi) {
  std::string s = Scalar(node, what, "an integer");
  std::string_view v = s;
  bool negative = !v.empty() && v[0] == '-';
  if (!v.empty() && (v[0] == '-' || v[0] == '+')) v.remove_prefix(1);
  int base = 10;
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    base = 16;
    v.remove_prefix(2);
  }
  std::uint64_t magnitude = 0;
  // Parsing into an unsigned type refuses a second sign, so "+-5" fails. Text left after the
  // digits, as in "12a", shows up as `end` short of the end.
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), magnitude, base);
  if (v.empty() || ec == std::errc::invalid_argument || end != v.data() + v.size())
    throw BuildError(LineOf(node), std::string(what) + ": expected an integer, got '" + s + "'");
  // This cap comes before the conversion to signed, so neither the cast nor the negation can
  // overflow.
  if (ec == std::errc::result_out_of_range || magnitude > (std::uint64_t{1} << 40))
    throw BuildError(LineOf(node), std::string(what) + ": " + s + " is out of range");
  std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < lo || value > hi)
    throw BuildError(LineOf(node), std::string(what) + ": " + s + " is out of range (" +
                                       std::to_string(lo) + " to " + std::to_string(hi) + ")");
  return value;
}

}  // namespace

std::int32_t ParseInt32(const YAML::Node& node, std::string_view what) {
  return static_cast<std::int32_t>(ParseInteger(node, what,
                                                std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
}

void EmitKind(YAML::Emitter& out, std::int32_t kind, bool is_action) {
  if (is_action) {
    if (const ActionKindInfo* k = ActionKind(kind)) {
      out << std::string(k->name);
      return;
    }
  } else if (auto name = ControlKindToName(kind)) {
    out << std::string(*name);
    return;
  }
  // A kind without a name is written as its number, which ParseKind reads back.
  out << kind;
}

std::int32_t ParseKind(const YAML::Node& node, std::string_view what, bool is_action) {
  std::string s = Scalar(node, what, "a kind name or number");
  // A leading digit or sign settles that this is a number, so "4x" is reported as a bad integer,
  // not as an unknown name. Kind names must therefore not start with either.
  if (!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+'))
    return ParseInt32(node, what);
  std::optional<std::int32_t> kind = is_action ? ActionKindByName(s) : ControlKindFromName(s);
  if (kind) return *kind;
  std::vector<std::string_view> names;
  if (is_action) {
    // The pointer is used unchecked: each number from 0 up to kActionKindCount must have an entry.
    for (std::int32_t k = 0; k < kActionKindCount; ++k) names.push_back(ActionKind(k)->name);
  } else {
    for (const ControlKindTraits& k : ControlKindTable()) names.push_back(k.name);
  }
  std::string hint = ClosestName(s, names);
  throw BuildError(LineOf(node), std::string(what) + ": unknown " +
                                     (is_action ? "action" : "control") + " kind '" + s + "'" +
                                     (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
}

std::uint8_t ParseUInt8(const YAML::Node& node, std::string_view what) {
  return static_cast<std::uint8_t>(ParseInteger(node, what, 0, 255));
}

double ParseDouble(const YAML::Node& node, std::string_view what) {
  std::string s = Scalar(node, what, "a number");
  if (s == ".nan" || s == ".NaN" || s == ".NAN") return std::numeric_limits<double>::quiet_NaN();
  if (s == ".inf" || s == "+.inf" || s == ".Inf") return std::numeric_limits<double>::infinity();
  if (s == "-.inf" || s == "-.Inf") return -std::numeric_limits<double>::infinity();
  // strtod sets errno on failure but does not clear it on success, so an old ERANGE would be
  // mistaken for one of this call.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // Overflow is refused but underflow is not: "1e999" throws, while "1e-400" is taken as the tiny
  // or zero value strtod returns.
  if (s.empty() || end != s.c_str() + s.size() || std::isnan(v) ||
      (errno == ERANGE && std::isinf(v)))
    throw BuildError(LineOf(node), std::string(what) + ": expected a number, got '" + s + "'");
  return v;
}

std::string ParseText(const YAML::Node& node, std::string_view what, std::size_t width,
                      const Codec& codec) {
  // A key with nothing after it, or with ~, means an empty text.
  if (node.IsNull()) return {};
  std::string s = Scalar(node, what, "a text");
  std::optional<std::string> bytes = codec.FromUtf8(s);
  if (!bytes)
    throw BuildError(LineOf(node), std::string(what) + ": '" + s + "' holds a character that " +
                                       std::string(codec.name()) + " cannot represent");
  if (bytes->find('\0') != std::string::npos)
    throw BuildError(LineOf(node), std::string(what) + ": a text cannot hold a zero byte");
  // The width counts converted bytes, so this check has to follow FromUtf8: an é is two bytes in
  // UTF-8 but one in a single-byte code page. A text may fill its field exactly.
  if (width && bytes->size() > width)
    throw BuildError(LineOf(node),
                     std::string(what) + ": text of " + std::to_string(bytes->size()) +
                         " bytes is longer than its field (" + std::to_string(width) + " bytes)");
  return *bytes;
}

std::string ParseHex(const YAML::Node& node, std::string_view what) {
  std::string hex = Scalar(node, what, "hex bytes");
  if (hex.size() % 2 != 0)
    throw BuildError(LineOf(node),
                     std::string(what) + ": '" + hex + "' is not an even number of hex digits");
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // Checking `end` catches pairs that are only half hex, such as "1g" or "0x", where from_chars
    // succeeds after one digit.
    if (ec != std::errc() || end != hex.data() + i + 2)
      throw BuildError(LineOf(node), std::string(what) + ": '" + hex + "' is not hex");
    bytes += static_cast<char>(value);
  }
  return bytes;
}

// Offsets go through ParseInteger, so they may be decimal or 0x hex. With a limit of 16, offset 14
// has room for two bytes and a third throws.
RawPatches ParseRaw(const YAML::Node& node, std::string_view what, std::size_t limit) {
  if (!node.IsMap())
    throw BuildError(LineOf(node), std::string(what) + ": expected a map of offset: hex bytes");
  RawPatches out;
  for (const auto& kv : node) {
    auto offset = static_cast<std::uint32_t>(
        ParseInteger(kv.first, what, 0, static_cast<std::int64_t>(limit)));
    std::string bytes = ParseHex(kv.second, what);
    if (offset + bytes.size() > limit)
      throw BuildError(LineOf(kv.second), std::string(what) + ": bytes at offset " +
                                              std::to_string(offset) + " do not fit (" +
                                              std::to_string(limit) + " bytes)");
    out.push_back({offset, std::move(bytes)});
  }
  // The YAML may list offsets in any order; the result is ascending.
  std::sort(out.begin(), out.end(),
            [](const RawPatch& a, const RawPatch& b) { return a.offset < b.offset; });
  return out;
}

// Compares by edit distance (insert, delete or replace one character), so two swapped letters
// count as 2. The distance table is kept as one row, updated in place.
std::string ClosestName(std::string_view key, const std::vector<std::string_view>& candidates) {
  auto distance = [](std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      std::size_t diag = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j) {
        // The old value is saved before it is overwritten, because the next column needs it as its
        // diagonal neighbour.
        std::size_t up = row[j];
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
        diag = up;
      }
    }
    return row[b.size()];
  };
  std::string best;
  // Starts one above the largest distance accepted: a 5-letter key allows 2 edits, a 12-letter key
  // 4. As the test below is strict, the earlier candidate wins a tie.
  std::size_t best_d = std::max<std::size_t>(2, key.size() / 3) + 1;
  for (std::string_view c : candidates) {
    std::size_t d = distance(key, c);
    if (d < best_d) {
      best_d = d;
      best = c;
    }
  }
  return best;
}

}  // namespace korset::tool
