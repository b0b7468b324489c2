// SPDX-License-Identifier: MIT
#include "actions/variable_ops.h"

#include <cmath>
#include <limits>
#include <optional>

#include "appfile/value_format.h"
#include "platform/collate.h"

namespace korset {
namespace {

// 32-bit two's-complement arithmetic without undefined behaviour.
std::int32_t Wrap(std::int64_t v) {
  // The detour through an unsigned 32-bit value keeps just the low 32 bits, so 2147483647 + 1
  // comes out as -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// Source and destination texts of CopyText and AppendText.
struct TextPair {
  const std::string* source = nullptr;
  TextVarRec* destination = nullptr;
  bool refused = false;
};

// Each name stands for the last variable of it; as the source, a text
// variable of the name wins over a string variable.
TextPair FindTexts(Player& p, std::string_view t, std::string_view s) {
  TextPair out;
  NameIndex& names = p.names();
  Application& app = p.app();
  if (names.First(app.string_vars, s)) {
    out.refused = true;  // string variables cannot be written
    return out;
  }
  if (const StringVarRec* v = names.Last(app.string_vars, t)) out.source = &v->data;
  if (const TextVarRec* v = names.Last(app.text_vars, t)) out.source = &v->data;
  out.destination = names.Last(app.text_vars, s);
  out.refused = !out.source || !out.destination;
  return out;
}

// Room for capacity - 1 characters, as the copy rules have always had it.
std::int64_t Room(const TextVarRec& v) {
  // A capacity of 0 gives -1, so even an empty text is refused by the size tests below.
  return std::int64_t{v.capacity} - 1;
}

}  // namespace

bool CopyText(Player& p, std::string_view t, std::string_view s) {
  TextPair x = FindTexts(p, t, s);
  if (x.refused) return false;
  // A text that is too long is refused whole, never cut: a capacity of 10 takes up to 9 bytes, and
  // with 10 the destination keeps its old value.
  if (static_cast<std::int64_t>(x.source->size()) > Room(*x.destination)) return false;
  x.destination->data = *x.source;  // a copy of itself is harmless
  return true;
}

bool AppendText(Player& p, std::string_view t, std::string_view s) {
  TextPair x = FindTexts(p, t, s);
  if (x.refused) return false;
  // Both lengths count together: with a capacity of 10 and 6 bytes already held, 3 more fit and 4
  // are refused.
  if (static_cast<std::int64_t>(x.source->size() + x.destination->data.size()) >
      Room(*x.destination))
    return false;
  std::string source = *x.source;  // the source may be the destination
  x.destination->data += source;
  return true;
}

bool Calculate(Player& p, Arithmetic op, std::string_view t, std::string_view s) {
  // The last variable of each name, a number before an integer.
  NameIndex& names = p.names();
  Application& app = p.app();
  double a = 0.0;
  if (const IntVarRec* v = names.Last(app.int_vars, t)) a = v->value;
  if (const NumberVarRec* v = names.Last(app.number_vars, t)) a = v->value;
  IntVarRec* int_dest = names.Last(app.int_vars, s);
  NumberVarRec* num_dest = names.Last(app.number_vars, s);
  if (op == Arithmetic::Divide && a == 0.0) return false;
  if (num_dest) {
    double b = num_dest->value;
    switch (op) {
      case Arithmetic::Add:
        num_dest->value = b + a;
        break;
      case Arithmetic::Subtract:
        num_dest->value = b - a;
        break;
      case Arithmetic::Multiply:
        num_dest->value = b * a;
        break;
      case Arithmetic::Divide:
        num_dest->value = b / a;
        break;
      case Arithmetic::Assign:
        num_dest->value = a;
        break;
    }
  }
  if (int_dest) {
    std::int64_t b = int_dest->value;
    std::int64_t ta = TruncateToInt32(a);
    switch (op) {
      case Arithmetic::Add:
        int_dest->value = Wrap(b + ta);
        break;
      case Arithmetic::Subtract:
        int_dest->value = Wrap(b - ta);
        break;
      case Arithmetic::Multiply:
        int_dest->value = Wrap(b * ta);
        break;
      case Arithmetic::Divide:
        // A fraction that truncates to 0 leaves the integer as it is; the
        // smallest integer divided by -1 wraps to itself.
        if (ta != 0) int_dest->value = Wrap(b / ta);
        break;
      case Arithmetic::Assign:
        int_dest->value = static_cast<std::int32_t>(ta);
        break;
    }
  }
  return true;
}

bool NumberToText(Player& p, std::string_view t, std::string_view s) {
  std::string text;
  if (const IntVarRec* v = p.names().First(p.app().int_vars, t))
    text = FormatInteger(v->value, v->width, v->zero_pad != 0);
  if (const NumberVarRec* v = p.names().First(p.app().number_vars, t))
    text = FormatNumber(v->value, v->currency ? "$" : "", v->width, v->decimals, v->zero_pad != 0);
  p.SetScratch(text);
  TextVarRec* dest = p.names().First(p.app().text_vars, s);
  if (!dest) return false;
  if (static_cast<std::int64_t>(p.values().scratch.size()) < Room(*dest))
    dest->data = p.values().scratch;
  return true;
}

bool TextToNumber(Player& p, std::string_view t, std::string_view s) {
  const std::string* text = nullptr;
  if (const StringVarRec* v = p.names().First(p.app().string_vars, t)) text = &v->data;
  if (const TextVarRec* v = p.names().First(p.app().text_vars, t)) text = &v->data;
  double value = text ? ParseNumberText(*text) : 0.0;
  if (IntVarRec* v = p.names().First(p.app().int_vars, s)) {
    v->value = TruncateToInt32(value);
    return true;
  }
  if (NumberVarRec* v = p.names().First(p.app().number_vars, s)) {
    v->value = value;
    return true;
  }
  return false;
}

bool CompareValues(Player& p, std::string_view t, std::string_view s, std::int32_t op) {
  enum class Kind { None, Text, Integer, Number };
  Kind kind = Kind::None;
  std::string t_text, s_text;
  std::int32_t t_int = 0, s_int = 0;
  double t_num = 0.0, s_num = 0.0;
  // The last variable of each name, the lists taken in order, each later one
  // deciding the kind.
  const Application& app = p.app();
  NameIndex& names = p.names();
  if (const StringVarRec* v = names.Last(app.string_vars, t)) kind = Kind::Text, t_text = v->data;
  if (const StringVarRec* v = names.Last(app.string_vars, s)) s_text = v->data;
  if (const TextVarRec* v = names.Last(app.text_vars, t)) kind = Kind::Text, t_text = v->data;
  if (const TextVarRec* v = names.Last(app.text_vars, s)) s_text = v->data;
  if (const IntVarRec* v = names.Last(app.int_vars, t)) kind = Kind::Integer, t_int = v->value;
  if (const IntVarRec* v = names.Last(app.int_vars, s)) s_int = v->value;
  if (const NumberVarRec* v = names.Last(app.number_vars, t)) kind = Kind::Number, t_num = v->value;
  if (const NumberVarRec* v = names.Last(app.number_vars, s)) s_num = v->value;
  int r = 0;
  switch (kind) {
    case Kind::None:
      return false;
    case Kind::Text:
      r = CollateTexts(t_text, s_text, p.codec());
      break;
    case Kind::Integer:
      r = t_int < s_int ? -1 : t_int > s_int ? 1 : 0;
      break;
    case Kind::Number:
      r = t_num < s_num ? -1 : t_num > s_num ? 1 : 0;
      break;  // unordered: 0
  }
  if (op == kNotEqual && r != 0) r = kNotEqual;
  return r == op;
}

}  // namespace korset
