// SPDX-License-Identifier: MIT
#include "database/record_codec.h"

#include <algorithm>
#include <array>

#include "appfile/value_format.h"
#include "platform/byte_io.h"

namespace korset {
namespace {

constexpr std::size_t kMaxLine = 2047;

std::size_t Capacity(const TextVarRec& v) {
  return static_cast<std::size_t>(std::max(v.capacity, 0));
}

// Copies `n` bytes of the record from `pos`, zeros past its end.
template <std::size_t N>
std::array<unsigned char, N> Bytes(std::string_view record, std::size_t pos) {
  std::array<unsigned char, N> out{};
  for (std::size_t i = 0; i < N && pos + i < record.size(); ++i)
    out[i] = static_cast<unsigned char>(record[pos + i]);
  return out;
}

void PutBytes(std::string& record, std::size_t pos, const unsigned char* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n && pos + i < record.size(); ++i)
    record[pos + i] = static_cast<char>(bytes[i]);
}

void AppendColumn(Player& p, std::string column) {
  DatabaseScratch& d = p.database_scratch();
  if (!d.display_line.empty()) d.display_line += ' ';
  d.display_line += column;
  if (d.display_line.size() > kMaxLine) d.display_line.resize(kMaxLine);
  if (column.size() > kMaxLine) column.resize(kMaxLine);
  d.last_field_text = std::move(column);
}

}  // namespace

std::size_t FieldWidth(const Application& app, std::string_view name) {
  if (const TextVarRec* v = FindByName(app.text_vars, name)) return Capacity(*v);
  if (FindByName(app.int_vars, name)) return 4;
  if (FindByName(app.number_vars, name)) return 8;
  return 0;
}

std::size_t EncodeField(const Application& app, std::string_view name, std::string& record,
                        std::size_t pos) {
  if (const TextVarRec* v = FindByName(app.text_vars, name)) {
    std::size_t k = Capacity(*v);
    std::size_t n = std::min(v->data.size(), k);
    PutBytes(record, pos, reinterpret_cast<const unsigned char*>(v->data.data()), n);
    return pos + k;  // the rest of the field stays zero
  }
  if (const IntVarRec* v = FindByName(app.int_vars, name)) {
    unsigned char b[4];
    WriteI32(b, v->value);
    PutBytes(record, pos, b, 4);
    return pos + 4;
  }
  if (const NumberVarRec* v = FindByName(app.number_vars, name)) {
    unsigned char b[8];
    WriteF64(b, v->value);
    PutBytes(record, pos, b, 8);
    return pos + 8;
  }
  return pos;
}

std::size_t DecodeField(Player& p, std::string_view name, std::string_view record,
                        std::size_t pos) {
  Application& app = p.app();
  DatabaseScratch& d = p.database_scratch();
  if (TextVarRec* v = FindByName(app.text_vars, name)) {
    std::size_t k = Capacity(*v);
    // The buffer's byte k - 1 is set to zero: at most k - 1 characters survive.
    std::size_t keep = k == 0 ? 0 : k - 1;
    std::string_view field = pos < record.size() ? record.substr(pos, keep) : std::string_view();
    v->data.assign(field.substr(0, field.find('\0')));
    std::string column = v->data;
    std::size_t width = std::min(keep, kMaxLine);
    if (column.size() < width) column.append(width - column.size(), ' ');
    AppendColumn(p, std::move(column));
    p.values().kind = ValueKind::Text;
    return pos + k;
  }
  if (IntVarRec* v = FindByName(app.int_vars, name)) {
    v->value = ReadI32(Bytes<4>(record, pos).data());
    d.integer_total = static_cast<std::int32_t>(static_cast<std::uint32_t>(d.integer_total) +
                                                static_cast<std::uint32_t>(v->value));
    d.last_numeric = DatabaseScratch::Numeric::Integer;
    AppendColumn(p, FormatInteger(v->value, v->width, v->zero_pad != 0));
    p.values().kind = ValueKind::Integer;
    return pos + 4;
  }
  if (NumberVarRec* v = FindByName(app.number_vars, name)) {
    v->value = ReadF64(Bytes<8>(record, pos).data());
    d.number_total += v->value;
    d.last_numeric = DatabaseScratch::Numeric::Number;
    AppendColumn(
        p, FormatNumber(v->value, v->currency ? "$" : "", v->width, v->decimals, v->zero_pad != 0));
    p.values().kind = ValueKind::Number;
    return pos + 8;
  }
  return pos;
}

void TrimTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace korset
