// SPDX-License-Identifier: MIT
#include "database/record_codec.h"

#include <algorithm>
#include <array>

#include "appfile/value_format.h"
#include "platform/byte_io.h"

namespace korset {
namespace {

// Turns the player's variables into fixed-width record bytes and back. Field names are first
// resolved to slots, which hold a variable's index, position and width; encoding copies values
// into the record at those places, and decoding loads them into the variables while it builds the
// display line and the running totals. The trimmed-column functions produce the same column text
// without touching that state, and SumFields adds fields straight from the bytes of many records.
constexpr std::size_t kMaxLine = 2047;

std::size_t Capacity(const TextVarRec& v) {
  // A negative capacity becomes 0 before the cast, which would otherwise make a huge size of it.
  return static_cast<std::size_t>(std::max(v.capacity, 0));
}

// Copies `n` bytes of the record from `pos`, zeros past its end.
template <std::size_t N>
std::array<unsigned char, N> Bytes(std::string_view record, std::size_t pos) {
  // The braces zero the array, and that supplies the missing bytes: 4 bytes from position 6 of an
  // 8-byte record are two of its bytes and two zeros.
  std::array<unsigned char, N> out{};
  // Tested first because `record.size() - pos` would wrap round for a position past the end.
  if (pos < record.size())
    std::copy_n(record.data() + pos, std::min(N, record.size() - pos), out.begin());
  return out;
}

void PutBytes(std::string& record, std::size_t pos, const unsigned char* bytes, std::size_t n) {
  // A field that straddles the end is written in part, and the record never grows.
  for (std::size_t i = 0; i < n && pos + i < record.size(); ++i)
    record[pos + i] = static_cast<char>(bytes[i]);
}

void AppendColumn(Player& p, std::string column) {
  DatabaseScratch& d = p.database_scratch();
  // The blank goes in only once the line has text, so an empty first column leaves none in front
  // of the next.
  if (!d.display_line.empty()) d.display_line += ' ';
  d.display_line += column;
  // Line and column are cut separately. With 2040 bytes on the line, a 10-byte column adds a blank
  // and 6 of its bytes, while `last_field_text` keeps all 10.
  if (d.display_line.size() > kMaxLine) d.display_line.resize(kMaxLine);
  if (column.size() > kMaxLine) column.resize(kMaxLine);
  d.last_field_text = std::move(column);
}

// The slot of the first variable of the name, text before integer before
// number; `first(list, name)` finds the first record of a list.
template <class First>
FieldSlot SlotOf(const Application& app, std::string_view name, std::size_t pos, First first) {
  // Without a match the slot keeps type None and width 0, which encoding and decoding pass over.
  FieldSlot s;
  s.pos = pos;
  if (const TextVarRec* v = first(app.text_vars, name)) {
    s.type = FieldSlot::Type::Text;
    // The index is the distance from the list's start, so `first` must return a pointer into that
    // very list, not to a copy.
    s.var = static_cast<std::size_t>(v - app.text_vars.data());
    s.width = Capacity(*v);
  } else if (const IntVarRec* i = first(app.int_vars, name)) {
    s.type = FieldSlot::Type::Integer;
    s.var = static_cast<std::size_t>(i - app.int_vars.data());
    s.width = 4;
  } else if (const NumberVarRec* n = first(app.number_vars, name)) {
    s.type = FieldSlot::Type::Number;
    s.var = static_cast<std::size_t>(n - app.number_vars.data());
    s.width = 8;
  }
  return s;
}

FieldSlot SlotOf(const ValueScope& scope, std::string_view name, std::size_t pos) {
  return SlotOf(scope.app(), name, pos,
                [&](const auto& list, std::string_view n) { return scope.names().First(list, n); });
}

// The text field's bytes: the buffer's byte k - 1 is set to zero, so at most
// k - 1 characters survive, cut at the first zero.
std::string_view TextAt(const FieldSlot& slot, std::string_view record) {
  // A width of 0 is handled apart because 0 - 1 would wrap to the largest size and take in the
  // rest of the record.
  std::size_t keep = slot.width == 0 ? 0 : slot.width - 1;
  std::string_view field =
      slot.pos < record.size() ? record.substr(slot.pos, keep) : std::string_view();
  // Without a zero, `find` gives npos and the field stays whole. In a field of 5, "ABCDE" reads as
  // "ABCD", and "AB", a zero and "DE" read as "AB".
  return field.substr(0, field.find('\0'));
}

// The columns of a value in the variable's format.
std::string IntegerColumn(const IntVarRec& v, std::int32_t value) {
  return FormatInteger(value, v.width, v.zero_pad != 0);
}

std::string NumberColumn(const NumberVarRec& v, double value) {
  return FormatNumber(value, v.currency ? "$" : "", v.width, v.decimals, v.zero_pad != 0);
}

}  // namespace

std::vector<FieldSlot> LayoutOf(const ValueScope& scope, const std::vector<std::string>& fields) {
  std::vector<FieldSlot> slots;
  slots.reserve(fields.size());
  std::size_t pos = 0;
  for (const std::string& f : fields) {
    slots.push_back(SlotOf(scope, f, pos));
    // A text of capacity 20, an integer and a number start at 0, 20 and 24 and make a record of 32
    // bytes.
    pos += slots.back().width;
  }
  return slots;
}

std::size_t FieldWidth(const Application& app, std::string_view name) {
  return SlotOf(app, name, 0,
                [](const auto& list, std::string_view n) { return FindByName(list, n); })
      .width;
}

void EncodeSlot(const Application& app, const FieldSlot& slot, std::string& record) {
  switch (slot.type) {
    case FieldSlot::Type::Text: {
      const TextVarRec& v = app.text_vars[slot.var];
      // The full width may be used here, though TextAt reads back one byte less: 5 characters in a
      // field of 5 are stored whole and load as 4.
      std::size_t n = std::min(v.data.size(), slot.width);
      // The bytes after the text are not written, so the caller must pass in a record already
      // filled with zeros.
      PutBytes(record, slot.pos, reinterpret_cast<const unsigned char*>(v.data.data()), n);
      break;  // the rest of the field stays zero
    }
    case FieldSlot::Type::Integer: {
      unsigned char b[4];
      WriteI32(b, app.int_vars[slot.var].value);
      PutBytes(record, slot.pos, b, 4);
      break;
    }
    case FieldSlot::Type::Number: {
      unsigned char b[8];
      WriteF64(b, app.number_vars[slot.var].value);
      PutBytes(record, slot.pos, b, 8);
      break;
    }
    case FieldSlot::Type::None:
      break;
  }
}

std::size_t EncodeField(const ValueScope& scope, std::string_view name, std::string& record,
                        std::size_t pos) {
  FieldSlot slot = SlotOf(scope, name, pos);
  EncodeSlot(scope.app(), slot, record);
  // The position moves on by the full width even when the record's end cut the field short, so
  // later fields keep their places.
  return pos + slot.width;
}

std::int32_t IntegerPastEnd(const FieldSlot& slot, std::string_view record) {
  return ReadI32(Bytes<4>(record, slot.pos).data());
}

double NumberPastEnd(const FieldSlot& slot, std::string_view record) {
  return ReadF64(Bytes<8>(record, slot.pos).data());
}

void DecodeSlot(Player& p, const FieldSlot& slot, std::string_view record) {
  Application& app = p.app();
  DatabaseScratch& d = p.database_scratch();
  // Each typed field loads its variable, appends its column and sets the value kind, so after
  // several fields the kind and the last field text are those of the last typed one.
  switch (slot.type) {
    case FieldSlot::Type::Text: {
      TextVarRec& v = app.text_vars[slot.var];
      v.data.assign(TextAt(slot, record));
      std::string column = v.data;
      std::size_t width = std::min(slot.width == 0 ? 0 : slot.width - 1, kMaxLine);
      // Only the column is padded, not the variable: "AB" in a field of 6 gives a column of "AB"
      // and three blanks.
      if (column.size() < width) column.append(width - column.size(), ' ');
      AppendColumn(p, std::move(column));
      p.values().kind = ValueKind::Text;
      break;
    }
    case FieldSlot::Type::Integer: {
      IntVarRec& v = app.int_vars[slot.var];
      v.value = IntegerAt(slot, record);
      // Added as unsigned because signed overflow is undefined in C++: 2147483647 plus 1 wraps to
      // -2147483648.
      d.integer_total = static_cast<std::int32_t>(static_cast<std::uint32_t>(d.integer_total) +
                                                  static_cast<std::uint32_t>(v.value));
      d.last_numeric = DatabaseScratch::Numeric::Integer;
      AppendColumn(p, IntegerColumn(v, v.value));
      p.values().kind = ValueKind::Integer;
      break;
    }
    case FieldSlot::Type::Number: {
      NumberVarRec& v = app.number_vars[slot.var];
      v.value = NumberAt(slot, record);
      // The total takes the value itself, so the column's width and decimals have no effect on it.
      d.number_total += v.value;
      d.last_numeric = DatabaseScratch::Numeric::Number;
      AppendColumn(p, NumberColumn(v, v.value));
      p.values().kind = ValueKind::Number;
      break;
    }
    case FieldSlot::Type::None:
      break;
  }
}

std::size_t DecodeField(Player& p, std::string_view name, std::string_view record,
                        std::size_t pos) {
  FieldSlot slot = SlotOf(p, name, pos);
  DecodeSlot(p, slot, record);
  return pos + slot.width;
}

namespace {

std::string_view CutAndTrim(std::string_view column) {
  // The cut comes before the trim, so blanks that the cut leaves at the end go too.
  column = column.substr(0, kMaxLine);
  while (!column.empty() && column.back() == ' ') column.remove_suffix(1);
  return column;
}

}  // namespace

std::string_view TrimmedText(const FieldSlot& slot, std::string_view record) {
  // The result is a view into the record and lasts no longer than its bytes; a field of blanks
  // gives an empty view.
  return CutAndTrim(TextAt(slot, record));  // its padding is all blanks
}

std::string_view TrimmedColumn(const Application& app, const FieldSlot& slot,
                               std::string_view record, std::string& buffer) {
  std::string_view column;
  switch (slot.type) {
    case FieldSlot::Type::Text:
      return TrimmedText(slot, record);
    case FieldSlot::Type::Integer:
      // The column is a view of `buffer`, so it holds only until the caller changes or reuses that
      // string.
      column = buffer = IntegerColumn(app.int_vars[slot.var], IntegerAt(slot, record));
      break;
    case FieldSlot::Type::Number:
      column = buffer = NumberColumn(app.number_vars[slot.var], NumberAt(slot, record));
      break;
    case FieldSlot::Type::None:
      return {};
  }
  return CutAndTrim(column);
}

Totals SumFields(std::string_view bytes, std::size_t width, const std::vector<FieldSlot>& integers,
                 const std::vector<FieldSlot>& numbers) {
  Totals t;
  // A width of 0 would divide by zero on the next line.
  if (width == 0) return t;
  // Whole division leaves out a partial record at the end: 100 bytes of width 32 make 3 records,
  // and the last 4 bytes are not read.
  const std::size_t n = bytes.size() / width;
  auto fits = [width](const std::vector<FieldSlot>& slots, std::size_t size) {
    // The quick loops read without a length test, so each field must end within its record. With a
    // width of 32 an integer at 28 fits; one at 30 sends the sum to the general loop below.
    return std::all_of(slots.begin(), slots.end(),
                       [&](const FieldSlot& s) { return s.pos + size <= width; });
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // One pass over the records, however many fields are added.
  if (integers.size() <= 1 && numbers.size() <= 1 && fits(integers, 4) && fits(numbers, 8)) {
    // The 0 for an absent field is only a filler, since the loop chosen below does not read that
    // field.
    const std::size_t ip = integers.empty() ? 0 : integers[0].pos;
    const std::size_t np = numbers.empty() ? 0 : numbers[0].pos;
    // A loop for each pair of fields there are, without a test inside.
    auto sum = [&]<bool kInt, bool kNumber>() {
      for (std::size_t i = 0; i < n; ++i, data += width) {
        if constexpr (kInt) t.integer += ReadU32(data + ip);
        if constexpr (kNumber) t.number += ReadF64(data + np);
      }
    };
    if (!integers.empty() && !numbers.empty())
      sum.operator()<true, true>();
    else if (!integers.empty())
      sum.operator()<true, false>();
    else if (!numbers.empty())
      sum.operator()<false, true>();
    // With both lists empty no loop has run, and the totals go back as zeros.
    return t;
  }
  for (std::size_t i = 0; i < n; ++i) {
    // Each record is cut out as its own view, so a field running past its end reads zeros and not
    // the start of the next record.
    const std::string_view record = bytes.substr(i * width, width);
    for (const FieldSlot& slot : integers)
      t.integer += static_cast<std::uint32_t>(IntegerAt(slot, record));
    for (const FieldSlot& slot : numbers) t.number += NumberAt(slot, record);
  }
  return t;
}

// Only blanks go; a tab or a zero byte at the end stops the trimming.
void TrimTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace korset
