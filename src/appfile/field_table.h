// SPDX-License-Identifier: MIT
#pragma once

// Field tables: one per record kind, listing every byte range of the record
// in offset order. They drive decoding, encoding, the authoring tool's YAML
// and the layout tests.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "appfile/records.h"
#include "platform/byte_io.h"

namespace korset {

enum class FieldKind : std::uint8_t {
  Text,    ///< zero-terminated text in a fixed-width field
  Int32,   ///< signed 32-bit little-endian
  UInt8,   ///< one byte
  Double,  ///< IEEE 754 double, little-endian
  Unused,  ///< bytes the player never reads
  Slot,    ///< filled at load or run time; the file's bytes are ignored
  Link,    ///< list link word; the file's bytes are ignored
};

template <class R>
struct Field {
  std::string_view name;  ///< member name; "group.member" for nested values
  std::uint16_t offset;
  std::uint16_t width;
  FieldKind kind;
  void* (*ref)(R&);  ///< the member for Text, Int32, UInt8 and Double; else null

  bool HasValue() const { return ref != nullptr; }
};

template <class T>
constexpr FieldKind KindOfMember() {
  if constexpr (std::is_same_v<T, std::string>)
    return FieldKind::Text;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return FieldKind::Int32;
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return FieldKind::UInt8;
  else if constexpr (std::is_same_v<T, double>)
    return FieldKind::Double;
  else
    static_assert(!sizeof(T), "no field kind for this member type");
}

/// Fields<R>() is the table of record kind R (defined in record_fields.cpp).
template <class R>
std::span<const Field<R>> Fields();

/// Sets every valued field of `rec` from the record image `bytes`
/// (R::kSize bytes). Other members are left as they are.
template <class R>
void DecodeFields(const unsigned char* bytes, R& rec) {
  for (const Field<R>& f : Fields<R>()) {
    if (!f.ref) continue;
    void* m = f.ref(rec);
    const unsigned char* p = bytes + f.offset;
    switch (f.kind) {
      case FieldKind::Text:
        static_cast<std::string*>(m)->assign(CutText(p, f.width));
        break;
      case FieldKind::Int32:
        *static_cast<std::int32_t*>(m) = ReadI32(p);
        break;
      case FieldKind::UInt8:
        *static_cast<std::uint8_t*>(m) = *p;
        break;
      case FieldKind::Double:
        *static_cast<double*>(m) = ReadF64(p);
        break;
      default:
        break;
    }
  }
}

/// Writes the valued fields of `rec` into `bytes` (R::kSize bytes, zeroed by
/// the caller). A text longer than its field is cut at the field's width.
template <class R>
void EncodeFields(const R& rec, unsigned char* bytes) {
  R& r = const_cast<R&>(rec);  // the accessors only hand out addresses
  for (const Field<R>& f : Fields<R>()) {
    if (!f.ref) continue;
    const void* m = f.ref(r);
    unsigned char* p = bytes + f.offset;
    switch (f.kind) {
      case FieldKind::Text: {
        const auto& s = *static_cast<const std::string*>(m);
        std::memcpy(p, s.data(), std::min<std::size_t>(s.size(), f.width));
        break;
      }
      case FieldKind::Int32:
        WriteI32(p, *static_cast<const std::int32_t*>(m));
        break;
      case FieldKind::UInt8:
        *p = *static_cast<const std::uint8_t*>(m);
        break;
      case FieldKind::Double:
        WriteF64(p, *static_cast<const double*>(m));
        break;
      default:
        break;
    }
  }
}

}  // namespace korset
