// SPDX-License-Identifier: MIT
#pragma once

// Records to YAML and back, driven by the records' field tables. Texts are
// UTF-8 in YAML and code-page bytes in the file.

#include <yaml-cpp/yaml.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "appfile/field_table.h"
#include "platform/codec.h"

namespace korset::tool {

/// A YAML input mistake; `line` is 1-based, 0 when unknown.
struct BuildError : std::runtime_error {
  BuildError(int at_line, const std::string& what) : std::runtime_error(what), line(at_line) {}
  int line;
};

int LineOf(const YAML::Node& node);

std::string ToHex(std::string_view bytes);

/// Shortest text that reads back as the same double (".nan", ".inf" too).
std::string FormatDouble(double v);

void EmitText(YAML::Emitter& out, std::string_view bytes, const Codec& codec);
void EmitRaw(YAML::Emitter& out, const char* key, const RawPatches& raw);

std::int32_t ParseInt32(const YAML::Node& node, std::string_view what);
std::uint8_t ParseUInt8(const YAML::Node& node, std::string_view what);
double ParseDouble(const YAML::Node& node, std::string_view what);
/// Code-page bytes of a text scalar; at most `width` bytes (0: no limit).
std::string ParseText(const YAML::Node& node, std::string_view what, std::size_t width,
                      const Codec& codec);
/// Action and control kinds are written by name where they have one.
void EmitKind(YAML::Emitter& out, std::int32_t kind, bool is_action);
std::int32_t ParseKind(const YAML::Node& node, std::string_view what, bool is_action);

template <class R>
constexpr bool kHasNamedKind = std::is_same_v<R, ControlRec> || std::is_same_v<R, ActionRec>;

/// Bytes written as pairs of hex digits.
std::string ParseHex(const YAML::Node& node, std::string_view what);
RawPatches ParseRaw(const YAML::Node& node, std::string_view what, std::size_t limit);

/// The closest of `candidates` to `key`, for "did you mean" hints; empty when
/// none is close.
std::string ClosestName(std::string_view key, const std::vector<std::string_view>& candidates);

/// A field that an omitted key gives: an empty text, a zero (+0.0, not -0.0).
template <class R>
bool FieldIsZero(const Field<R>& f, const R& rec) {
  const void* m = f.ref(const_cast<R&>(rec));
  switch (f.kind) {
    case FieldKind::Text:
      return static_cast<const std::string*>(m)->empty();
    case FieldKind::Int32:
      return *static_cast<const std::int32_t*>(m) == 0;
    case FieldKind::UInt8:
      return *static_cast<const std::uint8_t*>(m) == 0;
    case FieldKind::Double:
      return std::bit_cast<std::uint64_t>(*static_cast<const double*>(m)) == 0;
    default:
      return true;
  }
}

template <class R>
bool FieldsEqual(const Field<R>& f, const R& a, const R& b) {
  const void* x = f.ref(const_cast<R&>(a));
  const void* y = f.ref(const_cast<R&>(b));
  switch (f.kind) {
    case FieldKind::Text:
      return *static_cast<const std::string*>(x) == *static_cast<const std::string*>(y);
    case FieldKind::Int32:
      return *static_cast<const std::int32_t*>(x) == *static_cast<const std::int32_t*>(y);
    case FieldKind::UInt8:
      return *static_cast<const std::uint8_t*>(x) == *static_cast<const std::uint8_t*>(y);
    case FieldKind::Double:
      return std::bit_cast<std::uint64_t>(*static_cast<const double*>(x)) ==
             std::bit_cast<std::uint64_t>(*static_cast<const double*>(y));
    default:
      return true;
  }
}

/// Emits the record's valued fields for which `keep(field)` holds as map
/// entries (the caller opens and closes the map). Dotted names become
/// nested flow maps ("colour1: {…}").
template <class R, class Keep>
void EmitFields(YAML::Emitter& out, const R& rec, const Codec& codec, const Keep& keep) {
  R& r = const_cast<R&>(rec);  // the accessors only hand out addresses
  std::string_view open_group;
  for (const Field<R>& f : Fields<R>()) {
    if (!f.HasValue() || !keep(f)) continue;
    std::string_view name = f.name;
    std::string_view group;
    if (auto dot = name.find('.'); dot != std::string_view::npos) {
      group = name.substr(0, dot);
      name = name.substr(dot + 1);
    }
    if (group != open_group) {
      if (!open_group.empty()) out << YAML::EndMap;
      if (!group.empty()) {
        out << YAML::Key << std::string(group) << YAML::Value;
        if (group != "logfont") out << YAML::Flow;
        out << YAML::BeginMap;
      }
      open_group = group;
    }
    out << YAML::Key << std::string(name) << YAML::Value;
    const void* m = f.ref(r);
    switch (f.kind) {
      case FieldKind::Text:
        EmitText(out, *static_cast<const std::string*>(m), codec);
        break;
      case FieldKind::Int32:
        if constexpr (kHasNamedKind<R>) {
          if (f.name == "kind") {
            EmitKind(out, *static_cast<const std::int32_t*>(m), std::is_same_v<R, ActionRec>);
            break;
          }
        }
        out << *static_cast<const std::int32_t*>(m);
        break;
      case FieldKind::UInt8:
        out << static_cast<int>(*static_cast<const std::uint8_t*>(m));
        break;
      case FieldKind::Double:
        out << FormatDouble(*static_cast<const double*>(m));
        break;
      default:
        break;
    }
  }
  if (!open_group.empty()) out << YAML::EndMap;
}

/// Sets the field called `key` (a top-level name or a group) from `value`.
/// False when the record has no such field or group.
template <class R>
bool ParseField(const std::string& key, const YAML::Node& value, R& rec, const Codec& codec,
                const std::string& where) {
  bool group_found = false;
  for (const Field<R>& f : Fields<R>()) {
    if (!f.HasValue()) continue;
    std::string_view name = f.name;
    auto dot = name.find('.');
    if (dot != std::string_view::npos && name.substr(0, dot) == key) {
      group_found = true;
      continue;
    }
    if (name != key) continue;
    void* m = f.ref(rec);
    std::string what = where + " " + key;
    switch (f.kind) {
      case FieldKind::Text:
        *static_cast<std::string*>(m) = ParseText(value, what, f.width, codec);
        break;
      case FieldKind::Int32:
        if constexpr (kHasNamedKind<R>) {
          if (f.name == "kind") {
            *static_cast<std::int32_t*>(m) = ParseKind(value, what, std::is_same_v<R, ActionRec>);
            break;
          }
        }
        *static_cast<std::int32_t*>(m) = ParseInt32(value, what);
        break;
      case FieldKind::UInt8:
        *static_cast<std::uint8_t*>(m) = ParseUInt8(value, what);
        break;
      case FieldKind::Double:
        *static_cast<double*>(m) = ParseDouble(value, what);
        break;
      default:
        break;
    }
    return true;
  }
  if (!group_found) return false;
  if (!value.IsMap()) throw BuildError(LineOf(value), where + " " + key + ": expected a map");
  for (const auto& kv : value) {
    std::string sub = kv.first.as<std::string>();
    std::string dotted = key + "." + sub;
    bool found = false;
    for (const Field<R>& f : Fields<R>()) {
      if (f.HasValue() && f.name == dotted) {
        found = true;
        break;
      }
    }
    if (!found) {
      std::vector<std::string_view> names;
      for (const Field<R>& f : Fields<R>())
        if (f.HasValue() && f.name.starts_with(key + "."))
          names.push_back(f.name.substr(key.size() + 1));
      std::string hint = ClosestName(sub, names);
      throw BuildError(LineOf(kv.first),
                       where + " " + key + ": unknown key '" + sub + "'" +
                           (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
    }
    ParseField(dotted, kv.second, rec, codec, where);
  }
  return true;
}

/// Field and group names of R, for unknown-key hints.
template <class R>
std::vector<std::string_view> FieldKeys() {
  std::vector<std::string_view> keys;
  for (const Field<R>& f : Fields<R>()) {
    if (!f.HasValue()) continue;
    std::string_view n = f.name.substr(0, f.name.find('.'));
    if (keys.empty() || keys.back() != n) keys.push_back(n);
  }
  return keys;
}

}  // namespace korset::tool
