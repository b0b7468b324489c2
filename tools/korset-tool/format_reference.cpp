// SPDX-License-Identifier: MIT
#include "format_reference.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

#include "actions/action_kind_notes.h"
#include "appfile/application.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/field_notes.h"
#include "appfile/field_table.h"
#include "designer_defaults.h"

namespace korset::tool {
namespace {

// Builds the Markdown reference of the YAML format from the field tables, the kind tables, their
// notes and the designer defaults, so that a change to a table shows up in the text. Small writers
// append one table or section each to a shared string stream. FormatReference chains them for the
// whole document, and ExplainTopic picks the ones that a single topic needs. The section writers
// find the record type through ForEachSection on an empty Application, whose lists matter for
// their element type and not for their contents.
constexpr std::string_view kIntro =
    R"(`korset-tool dump` writes an application file as YAML and `korset-tool
build` makes the file from it. The top level is a map: `header`, then one
key per section, each a list of records; a record is a map of its fields.

- Fields left out are zero or empty, except the few the designer fills for
  a new form or control (the *Left out* column and [Designer
  defaults](#designer-defaults)); `dump` writes only the fields that differ.
- Texts are written in UTF-8 and stored in the application's code page
  (`--codepage`, Windows-1252 unless said); a text field holds at most the
  bytes its type says.
- `kind` of a control or an action is written by name (`kind: push_button`,
  `kind: label_show`) or by number.
- Names are compared exactly, letter case included. A name is run by
  looking for a dialog of that name (it opens), then a message box (it is
  shown), then the actions of that name (they run in file order).
- A dotted field such as `colour1.red` is written as a map:
  `colour1: {red: 255, green: 0, blue: 0}`.
- `raw: {OFFSET: HEX}` holds bytes of a record that no field describes (and
  `block_raw` those after a variable's text), so that a dump builds back to
  the same file byte for byte. Authors do not write them.
)";

// `width` counts for texts alone: a text field of width 20 gives "text, 20 bytes". A kind without
// a case here leaves the type cell blank.
std::string TypeOf(FieldKind kind, std::uint16_t width) {
  switch (kind) {
    case FieldKind::Text:
      return "text, " + std::to_string(width) + " bytes";
    case FieldKind::Int32:
      return "integer";
    case FieldKind::UInt8:
      return "0 to 255";
    case FieldKind::Double:
      return "number";
    default:
      return "";
  }
}

/// "1", or "1 unless bitmap_background, … is given": what build fills in.
std::string DefaultOf(std::string_view section, std::int32_t kind, std::string_view field) {
  // The kind must match exactly, so a rule for every control (kind 0) is not found when asking for
  // a particular kind; callers that want it as a fallback ask a second time with 0. The first
  // matching rule wins.
  for (const DesignerDefault& d : DesignerDefaults()) {
    if (d.section != section || d.field != field || d.control_kind != kind) continue;
    std::string out = "`" + std::string(d.value) + "`";
    std::string unless;
    int given = 0;
    // Unused places of the fixed array are empty and skipped. The count rises after the test, so
    // the first name gets no comma. The header's system_dialog_colour has five names and reads
    // "`1` unless one of bitmap_background, system_window_colour, red, green, blue is given".
    for (std::string_view u : d.unless)
      if (!u.empty()) unless += (given++ ? ", " : "") + std::string(u);
    if (given)
      out += std::string(given > 1 ? " unless one of " : " unless ") + unless + " is given";
    return out;
  }
  // An empty text tells the caller that no rule exists, and the caller then writes "empty" or 0.
  return {};
}

/// The kinds whose default gives `field` a value of its own: "label, edit: `1`".
std::string KindDefaultsOf(std::string_view section, std::string_view field) {
  std::string out;
  for (const DesignerDefault& d : DesignerDefaults()) {
    // Rules with kind 0 are passed over because FieldTable has already put them at the front of
    // the cell.
    if (d.section != section || d.field != field || d.control_kind == 0) continue;
    out += (out.empty() ? "" : "; ") +
           std::string(ControlKindToName(d.control_kind).value_or("?")) + ": " +
           DefaultOf(section, d.control_kind, field);
  }
  return out;
}

// Notes are kept without a leading capital so that they also fit inside table cells. The cast to
// unsigned char is needed because toupper is undefined for negative values other than EOF.
std::string Sentence(std::string_view s) {
  std::string out(s);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// "colour1.red" gives "colour1". A name without a dot comes back whole, since find then returns
// npos and substr takes everything.
std::string_view GroupOf(std::string_view field) {
  return field.substr(0, field.find('.'));
}

/// The field table of R with each field's type, meaning and default; group
/// members ("colour1.red") share one row.
template <class R>
void FieldTable(std::ostringstream& out, std::string_view section) {
  const RecordNote note = NoteOf<R>();
  out << "| Field | Type | Meaning | Left out |\n|---|---|---|---|\n";
  std::string_view last_group;
  // The members of a colour must stand next to each other in the field table: the check compares
  // with the last group alone, so a split group would get two rows.
  for (const Field<R>& f : Fields<R>()) {
    if (!f.HasValue()) continue;
    std::string_view meaning;
    // For a colour the row is written at its first member, so the note has to be filed under that
    // member's full name, such as "colour1.red", to be shown.
    for (const FieldNote& n : note.fields)
      if (n.field == f.name) meaning = n.meaning;
    std::string name(f.name);
    std::string type = TypeOf(f.kind, f.width);
    const bool colour = f.name.starts_with("colour");
    if (colour) {
      if (GroupOf(f.name) == last_group) continue;
      last_group = GroupOf(f.name);
      name = std::string(last_group);
      type = "{red, green, blue}, 0 to 255 each";
    }
    // Defaults of a colour are looked up by its group name, other fields by their own. For
    // frame_style in dialogs this gives "`7`"; with no rule at all the cell says "empty" for a
    // text and 0 for the rest.
    std::string left_out = DefaultOf(section, 0, colour ? last_group : f.name);
    if (left_out.empty()) left_out = f.kind == FieldKind::Text ? "empty" : "0";
    if (std::string kinds = KindDefaultsOf(section, colour ? last_group : f.name); !kinds.empty())
      left_out += "; " + kinds;
    // These two lengths follow from the variable's text, so the zero worked out above is replaced.
    if ((std::is_same_v<R, StringVarRec> && f.name == "size") ||
        (std::is_same_v<R, TextVarRec> && f.name == "length"))
      left_out = "the bytes of `text` and one";
    out << "| `" << name << "` | " << type << " | " << meaning << " | " << left_out << " |\n";
  }
  // The text of these variables has no row from the loop above and is added by hand.
  if constexpr (std::is_same_v<R, StringVarRec> || std::is_same_v<R, TextVarRec>)
    out << "| `text` | text | the " << (std::is_same_v<R, StringVarRec> ? "" : "starting ")
        << "value | empty |\n";
  out << "\n";
}

// The heading is the bare key because the links written by Sections point to it as an anchor;
// changing one means changing the other.
template <class R>
void Section(std::ostringstream& out, std::string_view key) {
  out << "## " << key << "\n\n" << Sentence(NoteOf<R>().what) << ".\n\n";
  FieldTable<R>(out, key);
}

// The header gets its row by hand, as it is a single map and ForEachSection hands over lists.
void Sections(std::ostringstream& out) {
  out << "| Key | One record is |\n|---|---|\n";
  out << "| [`header`](#header) | " << NoteOf<AppHeader>().what << " (one map, not a list) |\n";
  Application app;
  // The lambda is generic and is compiled once per list type, which lets NoteOf pick the note by
  // record type.
  ForEachSection(app, [&](int, const char* key, const auto& list) {
    using R = typename std::remove_cvref_t<decltype(list)>::value_type;
    out << "| [`" << key << "`](#" << key << ") | " << NoteOf<R>().what << " |\n";
  });
  out << "\nBetween `databases` and `message_boxes` the file holds one more number,\n"
         "`after_databases`, that the player does not read.\n\n";
}

/// The section of `key`; false when there is none.
bool SectionByKey(std::ostringstream& out, std::string_view key) {
  if (key == "header") {
    Section<AppHeader>(out, "header");
    return true;
  }
  // ForEachSection visits every list and cannot be left early from here, so the lambda returns at
  // once for the other keys and records a match in `found`.
  bool found = false;
  Application app;
  ForEachSection(app, [&](int, const char* section, const auto& list) {
    using R = typename std::remove_cvref_t<decltype(list)>::value_type;
    if (key != section) return;
    found = true;
    Section<R>(out, section);
  });
  return found;
}

// Writes the table of one control kind, listing the fields that this kind reads. Unlike
// FieldTable, it takes each meaning from the kind's own uses first.
void ControlKind(std::ostringstream& out, const ControlKindTraits& kind) {
  const auto code = static_cast<std::int32_t>(kind.kind);
  out << "### " << kind.name << "\n\nControl kind " << code << ": " << kind.what
      << ".\n\n| Field | Meaning | Left out |\n|---|---|---|\n";
  const RecordNote note = NoteOf<ControlRec>();
  std::string_view last_group;
  for (const Field<ControlRec>& f : Fields<ControlRec>()) {
    if (!f.HasValue()) continue;
    std::string_view field = f.name.starts_with("colour") ? GroupOf(f.name) : f.name;
    if (field == last_group) continue;
    // Set before the meaning is known, so that the other members of a colour are skipped even when
    // its first member gives no row.
    last_group = field;
    std::string meaning;
    for (const ControlFieldUse& u : ControlFieldUses())
      if (u.field == field && u.kind == code) meaning = u.meaning;
    // A kind's own use of a common field replaces the general meaning.
    if (meaning.empty() && ControlFieldIsCommon(field))
      for (const FieldNote& n : note.fields)
        if (n.field == f.name) meaning = n.meaning;
    if (meaning.empty()) continue;  // not read by this kind
    // The kind's own default comes before the one for every control. A kind with no rule for
    // `visible` thus falls back to kind 0 and shows "`1`".
    std::string left_out = DefaultOf("controls", code, field);
    if (left_out.empty()) left_out = DefaultOf("controls", 0, field);
    out << "| `" << field << "` | " << meaning << " | "
        << (left_out.empty() ? (f.kind == FieldKind::Text ? "empty" : "0") : left_out) << " |\n";
  }
  out << "\n";
}

// The index comes first and links to the headings that ControlKind writes, so both must use the
// kind's name unchanged.
void ControlKinds(std::ostringstream& out) {
  out << "## Control kinds\n\n| Kind | Code | What it is |\n|---|---|---|\n";
  for (const ControlKindTraits& k : ControlKindTable())
    out << "| [`" << k.name << "`](#" << k.name << ") | " << static_cast<std::int32_t>(k.kind)
        << " | " << k.what << " |\n";
  out << "\nThe fields a kind does not read are left out of its table.\n\n";
  for (const ControlKindTraits& k : ControlKindTable()) ControlKind(out, k);
}

// The dash keeps an unread slot apart from a cell left blank by mistake.
std::string Cell(std::string_view s) {
  return s.empty() ? "—" : std::string(s);
}

void ActionKinds(std::ostringstream& out) {
  out << "## Action kinds\n\n"
         "T is an action's `target`, S its `operand`, X its `text`, N its `option`; a\n"
         "dash marks what the kind does not read. A kind outside these does nothing.\n\n"
         "| Code | Kind | What it does | T | S | X | N |\n|---|---|---|---|---|---|---|\n";
  // Codes run from 0 without gaps: the lookup is dereferenced unchecked, so each code below
  // kActionKindCount needs an entry. A missing note is allowed and gives a blank description and
  // dashes.
  for (std::int32_t k = 0; k < kActionKindCount; ++k) {
    const ActionKindInfo& info = *ActionKind(k);
    const ActionKindNote* n = NoteOf(info);
    std::string does(n ? n->does : "");
    if (std::string_view ends = EndsTheRun(info); !ends.empty())
      does += ends == "always" ? "; the run of its name ends here" : "";
    out << "| " << k << " | `" << info.name << "` | " << does << " | " << Cell(n ? n->target : "")
        << " | " << Cell(n ? n->operand : "") << " | " << Cell(n ? n->text : "") << " | "
        << Cell(n ? n->option : "") << " |\n";
  }
  out << "\n";
}

// Shows the same facts as a row of ActionKinds, but as a list with the slots' field names. Without
// a note the four slots say "not read".
void OneAction(std::ostringstream& out, const ActionKindInfo& info) {
  const ActionKindNote* n = NoteOf(info);
  out << "## " << info.name << "\n\nAction kind " << info.kind << ": " << (n ? n->does : "")
      << ".\n\n";
  auto slot = [&](const char* label, std::string_view field, std::string_view meaning) {
    out << "- " << label << " (`" << field << "`): " << (meaning.empty() ? "not read" : meaning)
        << "\n";
  };
  slot("T", "target", n ? n->target : "");
  slot("S", "operand", n ? n->operand : "");
  slot("X", "text", n ? n->text : "");
  slot("N", "option", n ? n->option : "");
  // The value of EndsTheRun is put into the sentence word for word, whereas the table in
  // ActionKinds remarks on "always" alone.
  if (std::string_view ends = EndsTheRun(info); !ends.empty())
    out << "\nThe run of its name ends after it " << ends << ".\n";
  out << "\n";
}

void Defaults(std::ostringstream& out) {
  out << "## Designer defaults\n\n"
         "`build` gives these fields the designer's value when the YAML leaves them\n"
         "out, and `dump` leaves them out when they hold it. Write the field to\n"
         "choose otherwise (`option6: 0`).\n\n"
         "| Section | Kind | Field | Value | Why |\n|---|---|---|---|---|\n";
  for (const DesignerDefault& d : DesignerDefaults()) {
    // Kind 0 reads "every" for controls. Form sections have no kinds, so the next step replaces
    // the word with a dash: `visible` shows "every", frame_style shows "—".
    std::string kind =
        d.control_kind ? std::string(ControlKindToName(d.control_kind).value_or("?")) : "every";
    if (d.section != "controls") kind = "—";
    // The value is fetched through DefaultOf to bring along the "unless" part that d.value lacks.
    out << "| " << d.section << " | " << kind << " | `" << d.field << "` | "
        << DefaultOf(d.section, d.control_kind, d.field) << " | " << d.why << " |\n";
  }
  out << "\n";
}

// Opens both the full reference and the answer to an empty topic.
void Overview(std::ostringstream& out) {
  out << "# The YAML format of korset applications\n\n" << kIntro << "\n";
  Sections(out);
}

// The whole text must be a number that fits: "7" gives 7, while "7x", an empty text and an
// overflowing number give nothing.
std::optional<std::int32_t> Number(std::string_view s) {
  std::int32_t n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

}  // namespace

// Control kinds and action kinds follow directly after the section whose `kind` field they
// explain, and the designer defaults close the document, where the intro's link leads.
std::string FormatReference() {
  std::ostringstream out;
  out << "<!-- Made by korset-tool explain all; edit the tables it is made from. -->\n\n";
  Overview(out);
  SectionByKey(out, "header");
  Application app;
  ForEachSection(app, [&](int, const char* key, const auto& list) {
    using R = typename std::remove_cvref_t<decltype(list)>::value_type;
    Section<R>(out, key);
    if constexpr (std::is_same_v<R, ControlRec>) ControlKinds(out);
    if constexpr (std::is_same_v<R, ActionRec>) ActionKinds(out);
  });
  Defaults(out);
  return out.str();
}

// The order of the tests decides when a name has several meanings: fixed words first, then section
// keys, control kinds, action kind names and last an action number. So "control" and "controls"
// both bring the kinds along instead of the bare section.
std::optional<std::string> ExplainTopic(std::string_view topic) {
  std::ostringstream out;
  if (topic.empty()) {
    Overview(out);
    out << "More: `korset-tool explain control`, `explain action`, `explain defaults`,\n"
           "`explain SECTION` (`explain dialogs`), `explain KIND` (`explain edit`,\n"
           "`explain label_show` or `explain 7`), `explain all`.\n";
    return out.str();
  }
  if (topic == "all") return FormatReference();
  if (topic == "control" || topic == "controls") {
    SectionByKey(out, "controls");
    ControlKinds(out);
    return out.str();
  }
  if (topic == "action" || topic == "actions") {
    SectionByKey(out, "actions");
    ActionKinds(out);
    return out.str();
  }
  if (topic == "defaults") {
    Defaults(out);
    return out.str();
  }
  if (SectionByKey(out, topic)) return out.str();
  if (auto code = ControlKindFromName(topic)) {
    ControlKind(out, *TraitsOf(*code));
    return out.str();
  }
  std::optional<std::int32_t> action = ActionKindByName(topic);
  // Number accepts any integer, negative ones too; the ActionKind lookup below decides whether
  // such a kind exists.
  if (!action) action = Number(topic);
  if (action && ActionKind(*action)) {
    OneAction(out, *ActionKind(*action));
    return out.str();
  }
  return std::nullopt;
}

// A new fixed word in ExplainTopic has to be added to this list as well, or no hint will suggest
// it. Numbers and the plural forms' special handling need no entry, as the section keys cover the
// plurals.
std::vector<std::string> ExplainTopics() {
  std::vector<std::string> out = {"all", "control", "action", "defaults", "header"};
  Application app;
  ForEachSection(app, [&](int, const char* key, const auto&) { out.emplace_back(key); });
  for (const ControlKindTraits& k : ControlKindTable()) out.emplace_back(k.name);
  for (std::int32_t k = 0; k < kActionKindCount; ++k) out.emplace_back(ActionKind(k)->name);
  return out;
}

}  // namespace korset::tool
