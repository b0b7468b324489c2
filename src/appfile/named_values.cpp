// SPDX-License-Identifier: MIT
#include "appfile/named_values.h"

#include <algorithm>

#include "appfile/value_format.h"
#include "platform/control_window.h"

namespace korset {
namespace {

// Every successful read leaves its text in the caller's buffer, the scratch
// text and the hint text.
void Deliver(ValueScope& scope, std::string text, ValueKind kind, std::string& out) {
  // The cut comes before any copy is made, so the hint text, the scratch text and `out` hold the
  // same text of at most kMaxValueText bytes.
  if (text.size() > kMaxValueText) text.resize(kMaxValueText);
  ValueState& v = scope.values();
  v.hint = text;
  v.kind = kind;
  // When `out` is the scratch text itself, the move below fills it. That move has to stay last,
  // because `text` has no reliable content after it.
  if (&out != &v.scratch) v.scratch = text;
  out = std::move(text);
}

// Looks past the first record of a name: if two text variables share it and just the second has
// the flag, the answer is still true, although ReadTextVar would read the first. Any non-zero flag
// counts as set.
template <class Flag>
bool AnyTextVar(const ValueScope& scope, std::string_view name, Flag flag) {
  return scope.names().Any(scope.app().text_vars, name,
                           [&](const TextVarRec& v) { return flag(v) != 0; });
}

// The views point into the records' own `name` strings, so they hold only while the text variables
// are neither moved nor renamed. Two flagged variables of one name list it twice.
template <class Flag>
std::vector<std::string_view> TextVarNames(const Application& app, Flag flag) {
  std::vector<std::string_view> names;
  for (const TextVarRec& v : app.text_vars)
    if (flag(v) != 0) names.push_back(v.name);
  return names;
}

}  // namespace

std::vector<std::string_view> HintVarNames(const Application& app) {
  return TextVarNames(app, [](const TextVarRec& v) { return v.is_hint; });
}
std::vector<std::string_view> TimeVarNames(const Application& app) {
  return TextVarNames(app, [](const TextVarRec& v) { return v.is_time; });
}

std::vector<ControlRec*> ControlsShowing(ValueScope& scope,
                                         const std::vector<std::string_view>& names) {
  // These point at the application's own control records, not copies, so the result must not
  // outlive a change to the control list.
  std::vector<ControlRec*> shown;
  for (std::string_view name : names)
    scope.names().ForEach<&ControlRec::content>(scope.app().controls, name,
                                                [&](ControlRec& c) { shown.push_back(&c); });
  // A name listed twice finds its controls twice; the list keeps file order.
  std::sort(shown.begin(), shown.end());
  // std::unique drops only neighbours, which is why the sort comes first: controls found as 2, 0,
  // 2 are sorted to 0, 2, 2 and end as 0, 2.
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  return shown;
}

// ReadIntVar and DisplayText both format through here, which keeps the painted text equal to the
// text that is read.
std::string IntVarText(const IntVarRec& v) {
  return FormatInteger(v.value, v.width, v.zero_pad != 0);
}

std::string NumberVarText(const NumberVarRec& v) {
  return FormatNumber(v.value, v.currency ? "$ " : "", v.width, v.decimals, v.zero_pad != 0);
}

// A miss returns before Deliver, leaving `out` and the shared values untouched; GetValue depends
// on this when it tries one reader after another.
bool ReadStringVar(ValueScope& scope, std::string_view name, std::string& out) {
  const StringVarRec* v = scope.names().First(scope.app().string_vars, name);
  if (!v) return false;
  Deliver(scope, v->data, ValueKind::String, out);
  return true;
}

bool ReadTextVar(ValueScope& scope, std::string_view name, std::string& out) {
  const TextVarRec* v = scope.names().First(scope.app().text_vars, name);
  if (!v) return false;
  Deliver(scope, v->data, ValueKind::Text, out);
  return true;
}

bool ReadIntVar(ValueScope& scope, std::string_view name, std::string& out) {
  const IntVarRec* v = scope.names().First(scope.app().int_vars, name);
  if (!v) return false;
  // The unformatted number is kept beside its text, so StoreLastInteger can copy it without
  // parsing padded digits back.
  scope.values().last_integer = v->value;
  Deliver(scope, IntVarText(*v), ValueKind::Integer, out);
  return true;
}

bool ReadNumberVar(ValueScope& scope, std::string_view name, std::string& out) {
  const NumberVarRec* v = scope.names().First(scope.app().number_vars, name);
  if (!v) return false;
  Deliver(scope, NumberVarText(*v), ValueKind::Number, out);
  return true;
}

void GetValue(ValueScope& scope, std::string_view name) {
  std::string& scratch = scope.values().scratch;
  // `name` may point into the scratch text, which is emptied first.
  std::string key(name);
  // Readers that miss leave the scratch text alone, so this clearing is what makes an unknown name
  // give an empty text. The chain below stops at the first hit: a name held by both a string and
  // an integer variable gives the string.
  scratch.clear();
  ReadStringVar(scope, key, scratch) || ReadTextVar(scope, key, scratch) ||
      ReadIntVar(scope, key, scratch) || ReadNumberVar(scope, key, scratch);
}

// Repeats GetValue's order of lists without going through Deliver, which would change the shared
// state. A change to the order or the cut there has to be made here too.
std::string DisplayText(const ValueScope& scope, std::string_view name) {
  const Application& app = scope.app();
  NameIndex& names = scope.names();
  std::string text;
  if (const StringVarRec* s = names.First(app.string_vars, name))
    text = s->data;
  else if (const TextVarRec* t = names.First(app.text_vars, name))
    text = t->data;
  else if (const IntVarRec* i = names.First(app.int_vars, name))
    text = IntVarText(*i);
  else if (const NumberVarRec* n = names.First(app.number_vars, name))
    text = NumberVarText(*n);
  // The same limit as in Deliver, so a long text is painted exactly as it would be read.
  if (text.size() > kMaxValueText) text.resize(kMaxValueText);
  return text;
}

bool IsVariableName(const ValueScope& scope, std::string_view name) {
  const Application& app = scope.app();
  NameIndex& names = scope.names();
  return names.First(app.string_vars, name) || names.First(app.text_vars, name) ||
         names.First(app.int_vars, name) || names.First(app.number_vars, name);
}

bool WriteTextVar(ValueScope& scope, std::string_view name) {
  TextVarRec* v = scope.names().First(scope.app().text_vars, name);
  if (!v) return false;
  const std::string& scratch = scope.values().scratch;
  // Text beyond the capacity is dropped: with capacity 5, "ABCDEFG" is stored as "ABCDE". The
  // std::max matters for a negative capacity, which the cast would turn into a huge length; it
  // stores an empty text instead.
  v->data = scratch.substr(0, static_cast<std::size_t>(std::max(v->capacity, 0)));
  std::string shown = v->data;  // the refresh may overwrite the scratch text
  RefreshBoundControls(scope, v->name, shown);
  return true;
}

// Unlike WriteTextVar, this changes only the record and refreshes no controls.
bool WriteIntVar(ValueScope& scope, std::string_view name) {
  IntVarRec* v = scope.names().First(scope.app().int_vars, name);
  if (!v) return false;
  const std::string& s = scope.values().scratch;
  // An empty scratch text, such as GetValue leaves for an unknown name, is parsed as "0".
  v->value = ParseIntegerText(s.empty() ? "0" : s);
  return true;
}

bool WriteNumberVar(ValueScope& scope, std::string_view name) {
  NumberVarRec* v = scope.names().First(scope.app().number_vars, name);
  if (!v) return false;
  const std::string& s = scope.values().scratch;
  v->value = ParseNumberText(s.empty() ? "0" : s);
  return true;
}

// The first list that has the name takes the value and the others keep theirs. Since string
// variables are not tried, a name shared by a string and an integer variable is written to the
// integer, while GetValue goes on reading the string.
void SetValue(ValueScope& scope, std::string_view name) {
  std::string key(name);
  WriteTextVar(scope, key) || WriteIntVar(scope, key) || WriteNumberVar(scope, key);
}

bool StoreLastInteger(ValueScope& scope, std::string_view name) {
  IntVarRec* v = scope.names().First(scope.app().int_vars, name);
  if (!v) return false;
  v->value = scope.values().last_integer;
  return true;
}

// The pointer leads to the record's own text, uncopied and not cut to kMaxValueText. Null means no
// such variable, which differs from a variable whose text is empty.
const std::string* TooltipTextByName(const ValueScope& scope, std::string_view name) {
  const StringVarRec* v = scope.names().First(scope.app().string_vars, name);
  return v ? &v->data : nullptr;
}

const std::string* AllowedCharsByName(const ValueScope& scope, std::string_view name) {
  // The test comes before the lookup, so a string variable with an empty name can't match.
  return name.empty() ? nullptr : TooltipTextByName(scope, name);
}

bool IsDateField(const ValueScope& scope, std::string_view name) {
  return AnyTextVar(scope, name, [](const TextVarRec& v) { return v.is_date; });
}
bool TextVarIsHint(const ValueScope& scope, std::string_view name) {
  return AnyTextVar(scope, name, [](const TextVarRec& v) { return v.is_hint; });
}
bool TextVarIsTime(const ValueScope& scope, std::string_view name) {
  return AnyTextVar(scope, name, [](const TextVarRec& v) { return v.is_time; });
}

// `text` is read again for each matching control, so it must stay valid through the whole loop;
// WriteTextVar passes a local copy for that reason.
void RefreshBoundControls(ValueScope& scope, std::string_view name, std::string_view text) {
  scope.names().ForEach<&ControlRec::content>(scope.app().controls, name, [&](ControlRec& c) {
    // A control has a window only while its form is open; the others are skipped.
    if (!c.window) return;
    c.window->SetText(text);
    // A transparent control shows what lies behind it, so that area has to be repainted as well.
    if (c.transparent != 0)
      c.window->InvalidateBehind();
    else
      c.window->Invalidate(true);
    c.window->UpdateParent();
  });
}

}  // namespace korset
