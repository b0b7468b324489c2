// SPDX-License-Identifier: MIT
#pragma once

// What each record kind and each of its fields means to an author, beside
// the field tables that give their layout. The authoring tool's reference
// of the YAML format is made from these and from the tables.

#include <cstdint>
#include <span>
#include <string_view>

namespace korset {

struct FieldNote {
  std::string_view field;  ///< a valued field of the table ("logfont.height")
  std::string_view meaning;
};

struct RecordNote {
  std::string_view what;  ///< what one record of the kind is
  std::span<const FieldNote> fields;
};

/// The note of record kind R (defined in field_notes.cpp).
template <class R>
RecordNote NoteOf();

/// A control field whose meaning depends on the control's kind.
struct ControlFieldUse {
  std::string_view field;
  std::int32_t kind;
  std::string_view meaning;
};

/// What each control kind does with the fields that mean something per kind.
/// A field a kind has no row for is not read by that kind, unless it is one
/// that every kind reads (ControlFieldIsCommon).
std::span<const ControlFieldUse> ControlFieldUses();

/// The fields every control kind reads the same way.
bool ControlFieldIsCommon(std::string_view field);

}  // namespace korset
