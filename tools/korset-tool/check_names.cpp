// SPDX-License-Identifier: MIT
// Names that collide: twice within one kind (every lookup takes the first
// record), reserved names given to the wrong kind, and string variables
// that hide a settable variable of the same name.

#include <string>
#include <unordered_map>

#include "appfile/reserved_names.h"
#include "check_passes.h"

namespace korset::tool {
namespace {

// Zero-based, as the record sits in its list: index 2 of "fonts" gives "fonts[2]".
std::string Ref(std::string_view section, std::size_t index) {
  return std::string(section) + "[" + std::to_string(index) + "]";
}

// One pass over the list, keeping the names seen so far. `name_of` picks the string that lookups
// compare, and `exempt` leaves out records whose repetition does no harm. It takes both as
// callables because menu items are known by `item_name`, not `name`.
template <class R, class NameOf, class Exempt>
void CheckDuplicates(CheckContext& cx, std::string_view section, const std::vector<R>& list,
                     NameOf name_of, Exempt exempt) {
  std::unordered_map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& name = name_of(list[i]);
    // Nameless records don't count as duplicates of each other. Exempt ones are skipped before
    // they enter the map, so they are never cited as the first holder either.
    if (name.empty() || exempt(list[i])) continue;
    // `emplace` leaves an existing entry alone, so the map keeps the lowest index. With names A,
    // B, A, A, records 2 and 3 are both reported against record 0.
    auto [it, inserted] = first.emplace(name, i);
    if (!inserted)
      cx.Report(Severity::Warning, section, i, name,
                "duplicate name: " + Ref(section, it->second) +
                    " has it too and every lookup finds that one, so this record is never used");
  }
}

// For the kinds looked up by `name` with no exception; the argument count selects between the two
// overloads.
template <class R>
void CheckDuplicates(CheckContext& cx, std::string_view section, const std::vector<R>& list) {
  CheckDuplicates(
      cx, section, list, [](const R& r) -> const std::string& { return r.name; },
      [](const R&) { return false; });
}

// The player writes these into every variable of the name, not only the
// first, so repeating them loses nothing.
void CheckDuplicateNames(CheckContext& cx) {
  const Application& app = cx.app();
  // Separators are recognised by their text, so whatever their `item_name` holds may repeat.
  CheckDuplicates(
      cx, "menu_items", app.menu_items,
      [](const MenuItemRec& m) -> const std::string& { return m.item_name; },
      [](const MenuItemRec& m) { return m.text == kMenuSeparator; });
  CheckDuplicates(cx, "string_vars", app.string_vars);
  CheckDuplicates(
      cx, "text_vars", app.text_vars,
      [](const TextVarRec& v) -> const std::string& { return v.name; },
      [](const TextVarRec& v) { return v.name == kUrlLocation; });
  CheckDuplicates(
      cx, "int_vars", app.int_vars, [](const IntVarRec& v) -> const std::string& { return v.name; },
      [](const IntVarRec& v) { return v.name == kRecordNumber; });
  CheckDuplicates(cx, "number_vars", app.number_vars);
  CheckDuplicates(cx, "databases", app.databases);
  CheckDuplicates(cx, "message_boxes", app.message_boxes);
  CheckDuplicates(cx, "dialogs", app.dialogs);
  CheckDuplicates(cx, "windows", app.windows);
  CheckDuplicates(cx, "fonts", app.fonts);
  CheckDuplicates(cx, "brushes", app.brushes);
  CheckDuplicates(cx, "controls", app.controls);
  // Actions share names by design: every action of an event name runs.
}

// Reports every record that bears the name, not just the first. The comparison is exact, case
// included.
template <class R>
void CheckReservedVariable(CheckContext& cx, std::string_view section, const std::vector<R>& list,
                           std::string_view reserved, const std::string& message) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == reserved) cx.Report(Severity::Warning, section, i, list[i].name, message);
}

// Each reserved variable name is tested against the kinds that cannot serve it: RECORD_NUMBER
// against all but integers, URL_LOCATION against all but texts, LISTBOX_INDEX against strings
// alone. A new variable kind needs its own calls here.
void CheckReservedNames(CheckContext& cx) {
  const Application& app = cx.app();
  const std::string main_window =
      "MAIN_WINDOW is the main window's name; forms and actions that use it mean the main window";
  CheckReservedVariable(cx, "dialogs", app.dialogs, kMainWindow, main_window);
  CheckReservedVariable(cx, "windows", app.windows, kMainWindow, main_window);

  const std::string record_number =
      "only integer variables named RECORD_NUMBER receive the current record's position";
  CheckReservedVariable(cx, "string_vars", app.string_vars, kRecordNumber, record_number);
  CheckReservedVariable(cx, "text_vars", app.text_vars, kRecordNumber, record_number);
  CheckReservedVariable(cx, "number_vars", app.number_vars, kRecordNumber, record_number);

  const std::string url_location =
      "only text variables named URL_LOCATION receive the browser's address";
  CheckReservedVariable(cx, "string_vars", app.string_vars, kUrlLocation, url_location);
  CheckReservedVariable(cx, "int_vars", app.int_vars, kUrlLocation, url_location);
  CheckReservedVariable(cx, "number_vars", app.number_vars, kUrlLocation, url_location);

  CheckReservedVariable(cx, "string_vars", app.string_vars, kListBoxIndex,
                        "string variables cannot be written, so LISTBOX_INDEX never receives "
                        "the selected index; use a text, integer or number variable");
}

// A read by name tries the string variables first and a write skips them,
// so a settable variable that shares a string variable's name is written
// but never read back.
template <class R>
void CheckHiddenBehindString(CheckContext& cx, std::string_view section,
                             const std::vector<R>& list) {
  const auto& strings = cx.app().string_vars;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& name = list[i].name;
    // A string variable with one of the three reserved names is already reported by
    // CheckReservedNames, so a second finding here would only repeat it. The IsStringVar test must
    // stay in this condition: the search below depends on it.
    if (name.empty() || name == kListBoxIndex || name == kRecordNumber || name == kUrlLocation ||
        !cx.IsStringVar(name))
      continue;
    // The loop has no bound of its own. It ends because IsStringVar has just confirmed that the
    // name is among the string variables, and it stops at the first match, the one a lookup takes.
    std::size_t s = 0;
    while (strings[s].name != name) ++s;
    cx.Report(Severity::Warning, section, i, name,
              "the string variable " + Ref("string_vars", s) +
                  " has the same name and is read first, so what is stored here is never read "
                  "back by name");
  }
}

}  // namespace

// The passes share no state besides the context and may run in any order. String variables are the
// hiding side, so only the three settable kinds are passed to CheckHiddenBehindString.
void CheckNames(CheckContext& cx) {
  CheckDuplicateNames(cx);
  CheckReservedNames(cx);
  CheckHiddenBehindString(cx, "text_vars", cx.app().text_vars);
  CheckHiddenBehindString(cx, "int_vars", cx.app().int_vars);
  CheckHiddenBehindString(cx, "number_vars", cx.app().number_vars);
}

}  // namespace korset::tool
