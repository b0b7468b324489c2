// SPDX-License-Identifier: MIT
#pragma once

// A record is the concatenation of its fields' variables: a text variable
// takes its capacity, an integer 4 bytes, a number 8 bytes. A name that no
// text, integer or number variable bears takes no room.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_io.h"
#include "state/player.h"

namespace korset {

/// One field of a record, its variable found once: the first text, integer
/// or number variable of the name (in that order), where it starts and how
/// much room it takes.
struct FieldSlot {
  enum class Type { None, Text, Integer, Number } type = Type::None;
  std::size_t var = 0;  ///< index in the list of its type
  std::size_t pos = 0;
  std::size_t width = 0;
};

/// The slots of a field list, in its order, each starting where the one
/// before ends. The variable lists must not change while it is used.
std::vector<FieldSlot> LayoutOf(const ValueScope& values, const std::vector<std::string>& fields);

/// The room field `name` takes in a record, the variables walked in file
/// order: for a check of the file, where no scope is running.
std::size_t FieldWidth(const Application& app, std::string_view name);

/// Writes the field's variable into `record` at `pos`; returns the new
/// position. Nothing is written at or beyond the record's end.
std::size_t EncodeField(const ValueScope& values, std::string_view name, std::string& record,
                        std::size_t pos);
void EncodeSlot(const Application& app, const FieldSlot& slot, std::string& record);

/// Loads the field's variable from `record` at `pos` and appends its column
/// to the display line; returns the new position. Bytes beyond the record's
/// end read as zero. The variables are written directly, without refreshing
/// the controls that show them.
std::size_t DecodeField(Player& p, std::string_view name, std::string_view record, std::size_t pos);
void DecodeSlot(Player& p, const FieldSlot& slot, std::string_view record);

/// The column DecodeSlot would append for the slot, without its trailing
/// blanks, written to `out` (a view into the record or into `buffer`). It
/// changes no variable and no state: what a search compares.
std::string_view TrimmedColumn(const Application& app, const FieldSlot& slot,
                               std::string_view record, std::string& buffer);

/// The value of a field that runs past the record's end, the missing bytes
/// read as zero.
std::int32_t IntegerPastEnd(const FieldSlot& slot, std::string_view record);
double NumberPastEnd(const FieldSlot& slot, std::string_view record);

/// An integer and a number field's value read from the record. Inline: a
/// total reads them for every record.
inline std::int32_t IntegerAt(const FieldSlot& slot, std::string_view record) {
  if (slot.pos + 4 > record.size()) return IntegerPastEnd(slot, record);
  return ReadI32(reinterpret_cast<const unsigned char*>(record.data()) + slot.pos);
}
inline double NumberAt(const FieldSlot& slot, std::string_view record) {
  if (slot.pos + 8 > record.size()) return NumberPastEnd(slot, record);
  return ReadF64(reinterpret_cast<const unsigned char*>(record.data()) + slot.pos);
}

/// TrimmedColumn of a text slot.
std::string_view TrimmedText(const FieldSlot& slot, std::string_view record);

/// Whether TrimmedColumn of a text slot would be `wanted`, most records
/// told apart by their first bytes alone.
inline bool TextColumnIs(const FieldSlot& slot, std::string_view record, std::string_view wanted) {
  const std::size_t keep = slot.width == 0 ? 0 : slot.width - 1;
  const std::string_view field =
      slot.pos < record.size() ? record.substr(slot.pos, keep) : std::string_view();
  // The column is a prefix of the field's bytes. Keys often share their
  // start, so the last byte is tried before the rest.
  if (wanted.size() > field.size()) return false;
  if (!wanted.empty() && field[wanted.size() - 1] != wanted.back()) return false;
  if (field.substr(0, wanted.size()) != wanted) return false;
  return TrimmedText(slot, record) == wanted;
}

/// The sums of integer and number fields over every record of `bytes`
/// (records of `width` bytes): the integers wrapping as a 32-bit sum does,
/// the numbers added record after record and, in a record, field after
/// field, as adding them one at a time does.
struct Totals {
  std::uint32_t integer = 0;
  double number = 0.0;
};
Totals SumFields(std::string_view bytes, std::size_t width, const std::vector<FieldSlot>& integers,
                 const std::vector<FieldSlot>& numbers);

/// Removes blanks from the end of a text.
void TrimTrailingBlanks(std::string& text);

}  // namespace korset
