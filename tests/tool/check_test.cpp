// SPDX-License-Identifier: MIT
// The lint on small applications built here, with their files in a real
// temporary directory: a clean application yields nothing, and each
// mutation of it yields exactly the one finding it deserves.

#include "check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "appfile/control_kinds.h"
#include "support/temp_dir.h"

namespace korset::tool {
namespace {
namespace fs = std::filesystem;
using testing::TempDir;

// Runs CheckApplication on an application that the lint accepts and on altered copies of it.
// Baseline builds the records in memory, WriteBaselineFiles puts the files they name into a
// TempDir, and a test may then change either before the check; the findings are compared by
// severity, section, index and message. Each round builds its own directory and application, so no
// change leaks into the next. The tables address records by index and by name, so adding, removing
// or reordering anything in Baseline means going through them again.
template <class R>
R& Add(std::vector<R>& list, std::string name) {
  list.emplace_back();
  list.back().name = std::move(name);
  return list.back();
}

// The reference points into app.controls and is good until the next control is added, which may
// reallocate the vector; finish with one control before adding another. The kind is stored as a
// plain number, which is how a case can set it to 9, a value the lint rejects.
ControlRec& AddControl(Application& app, std::string name, ControlKind kind, std::string content,
                       std::string form = "MAIN_WINDOW") {
  ControlRec& c = Add(app.controls, std::move(name));
  c.kind = static_cast<std::int32_t>(kind);
  c.content = std::move(content);
  c.form_name = std::move(form);
  return c;
}

// The meaning of target, operand and text depends on the kind: the file of a play-wave action is
// in text, for instance, while the control of a show action is in target.
ActionRec& AddAction(Application& app, std::string name, std::int32_t kind, std::string target,
                     std::string operand = "", std::string text = "") {
  ActionRec& a = Add(app.actions, std::move(name));
  a.kind = kind;
  a.target = std::move(target);
  a.operand = std::move(operand);
  a.text = std::move(text);
  return a;
}

// An application that uses every kind of reference and file the lint
// knows, all of them in order. Its files are written by WriteBaselineFiles.
Application Baseline() {
  Application app;
  app.header.title = "Baseline";
  // With 1 here a missing back.bmp is an error; with 0 it is a warning.
  app.header.bitmap_background = 1;
  app.header.background_bitmap = "back.bmp";
  app.header.icon_bitmap = "Icon.BMP";  // the file is icon.bmp
  // START is shared by all actions but the last, so a repeated action name is no duplicate.
  app.header.on_open = "START";

  MenuItemRec& quit = app.menu_items.emplace_back();
  quit.popup = "File";
  quit.text = "Quit";
  quit.item_name = "MI_QUIT";
  quit.hint = "H_QUIT";
  quit.action = "QUIT";
  // The two separators have the same text and no item name; neither counts as a duplicate, since
  // it is the item name that is compared.
  app.menu_items.emplace_back().text = "SEPARATOR";
  app.menu_items.emplace_back().text = "SEPARATOR";

  for (const char* s : {"H_QUIT", "TIP", "DIGITS", "CAPTION"}) Add(app.string_vars, s).data = s;
  Add(app.text_vars, "NAME").capacity = 20;
  Add(app.text_vars, "URL_LOCATION").capacity = 100;
  Add(app.text_vars, "URL_LOCATION").capacity = 50;  // every one receives the address
  for (const char* s : {"AGE", "RECORD_NUMBER", "LISTBOX_INDEX", "CHOSEN"}) Add(app.int_vars, s);
  // A second RECORD_NUMBER is accepted, unlike a second AGE. It takes index 4, which is why the
  // added AGE is reported at 5.
  Add(app.int_vars, "RECORD_NUMBER");
  Add(app.number_vars, "PRICE");
  // The sum of the fields in PEOPLE.REC: the capacity of NAME, 4 bytes for the integer AGE and 8
  // for the number PRICE, 32 in all.
  Add(app.databases, "PEOPLE").record_size = 20 + 4 + 8;

  MessageBoxRec& box = Add(app.message_boxes, "MB_HELLO");
  box.caption_var = "CAPTION";
  box.text_var = "NAME";
  DialogRec& about = Add(app.dialogs, "DLG_ABOUT");
  about.background_bitmap = "unused.bmp";  // present, though not shown
  about.frame_style = 7;
  Add(app.windows, "W_TOOLS").owner_name = "MAIN_WINDOW";
  WindowRec& inner = Add(app.windows, "W_INNER");
  // Gives a chain of owners two steps long, W_INNER to W_TOOLS to MAIN_WINDOW, which the owner
  // check has to follow to its end.
  inner.owner_name = "W_TOOLS";
  inner.bitmap_background = 1;
  // Written to disk as sub/panel.bmp, so the lookup has to accept the backslash and ignore letter
  // case, below a subfolder too.
  inner.background_bitmap = "sub\\Panel.bmp";
  Add(app.fonts, "F1");
  Add(app.brushes, "B1");

  ControlRec& label = AddControl(app, "LABEL", ControlKind::Label, "NAME");
  label.hint_name = "H_QUIT";
  label.tooltip_name = "TIP";
  label.click_name = "MB_HELLO";
  label.alt_name = "click.wav";
  label.entry_sound = 1;
  // No brush of this name is added, and the check still passes: an unknown brush name is accepted.
  label.back_name = "NULL_BRUSH";
  label.font_name = "F1";
  // On an edit, group_name names the string variable with the allowed characters, so a text
  // variable there is an error; on the radio button below it is a free label that names no record.
  AddControl(app, "EDIT", ControlKind::Edit, "NAME", "DLG_ABOUT").group_name = "DIGITS";
  AddControl(app, "BUTTON", ControlKind::PushButton, "CAPTION", "W_TOOLS").click_name = "DLG_ABOUT";
  // With transparent set to 1, the content is checked as a picture file; on BUTTON, without it,
  // the content has to name a variable.
  AddControl(app, "PICTURE", ControlKind::PushButton, "btn.bmp", "W_INNER").transparent = 1;
  AddControl(app, "RADIO", ControlKind::RadioButton, "CAPTION").group_name = "g1";
  AddControl(app, "LIST", ControlKind::ListBox, "items.txt").alt_name = "SYSTEM_WINDOW";
  AddControl(app, "COMBO", ControlKind::ComboBox, "");
  AddControl(app, "CHECK", ControlKind::CheckBox, "");
  // A bitmap control uses borrowed fields for its other faces: font_name for the pressed one and
  // group_name for the pointer-over one, both of them files.
  ControlRec& bitmap = AddControl(app, "FACE", ControlKind::Bitmap, "face.bmp");
  bitmap.font_name = "pressed.bmp";
  bitmap.group_name = "over.bmp";
  bitmap.back_name = "FACES";  // the group of the exclusive-show action
  AddControl(app, "RICH", ControlKind::RichEdit, "doc.rtf");
  AddControl(app, "TICKER", ControlKind::Marquee, "PRICE").alt_name = "tick.wav";
  // The frame list is found by the control's name, SPIN.ANM, and not by its content; the two agree
  // here because a different content is a warning.
  AddControl(app, "SPIN", ControlKind::Animation, "SPIN").font_name = "100";
  ControlRec& web = AddControl(app, "WEB", ControlKind::WebBrowser, "URL_LOCATION");
  web.font_name = "SPIN";
  web.back_name = "NAME";

  // The positions matter from here on, as the cases pick actions by index: the START actions take
  // 0 to 16 and QUIT takes 17. Add new ones at the end or renumber the cases.
  AddAction(app, "START", 7, "LABEL");
  AddAction(app, "START", 146, "MAIN_WINDOW", "NAME");
  AddAction(app, "START", 148, "W_TOOLS");
  AddAction(app, "START", 145, "Y", "", "ding.wav");
  AddAction(app, "START", 89, "RICH", "", "doc.rtf");
  AddAction(app, "START", 167, "PEOPLE");
  // The operand receives a number, so the lint wants an integer variable; the number variable
  // PRICE is refused.
  AddAction(app, "START", 173, "PEOPLE", "RECORD_NUMBER");
  AddAction(app, "START", 170, "PEOPLE", "AGE");
  // The list box is optional for this kind; an empty operand is among the legal variations.
  AddAction(app, "START", 169, "PEOPLE", "LIST");
  AddAction(app, "START", 97, "LIST", "LISTBOX_INDEX");
  AddAction(app, "START", 157, "", "NAME");  // an empty source clears NAME
  AddAction(app, "START", 186, "", "", "MI_QUIT");
  AddAction(app, "START", 59, "BUTTON", "QUIT");
  AddAction(app, "START", 155, "NAME", "CHOSEN");
  AddAction(app, "START", 181, "PEOPLE", "LIST", "NAME");
  // Compares NAME with itself, which is accepted; text holds the name to run, here a dialog, and
  // an unknown one is just a warning.
  AddAction(app, "START", 166, "NAME", "NAME", "DLG_ABOUT");
  AddAction(app, "START", 154, "MB_HELLO");
  // Needs no target, in contrast to the first action, where an empty one is an error.
  AddAction(app, "QUIT", 152, "");
  return app;
}

void WriteBaselineFiles(const TempDir& dir) {
  // One byte is enough because the baseline passes without any real image, sound or text in them:
  // what counts is that they exist.
  for (const char* f : {"back.bmp", "icon.bmp", "unused.bmp", "sub/panel.bmp", "click.wav",
                        "DEF.WAV", "btn.bmp", "items.txt", "face.bmp", "pressed.bmp", "over.bmp",
                        "doc.rtf", "tick.wav", "f1.bmp", "f2.bmp", "ding.wav"})
    dir.Write(f, "x");
  // Reading stops at the empty line. If it went on, the line after it would be taken for a missing
  // frame file and the clean test would fail.
  dir.Write("SPIN.ANM", "f1.bmp\nf2.bmp\n\nafter the empty line\n");
  // The same rule with an empty line; NOT_A_FIELD would otherwise be reported as naming no
  // variable.
  dir.Write("PEOPLE.REC", "NAME\nAGE\nPRICE\n\nNOT_A_FIELD\n");
  // Two whole records of 32 bytes; the case with 70 leaves 6 over.
  dir.Write("PEOPLE.DBS", std::string(64, 'r'));
}

std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) out += "\n  " + FormatFinding(f);
  return out;
}

// The tests below rest on this one: if the baseline had a finding of its own, a mutation would
// show two and the counts would be off.
TEST(Check, CleanApplicationHasNoFindings) {
  TempDir dir("check");
  WriteBaselineFiles(dir);
  std::vector<Finding> findings = CheckApplication(Baseline(), dir.path(), Codec());
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// One mutation with the finding it must cause. The index is that of the record within its section,
// counted after the mutation, so an added control is 13; the header has no list and uses 0. Cases
// that leave the files alone take the directory as auto&, which deduces to const TempDir&.
struct Case {
  const char* what;
  std::function<void(Application&, const TempDir&)> mutate;
  Severity severity;
  const char* section;
  std::size_t index;
  const char* message;  ///< a part of the message
};

// fs::remove does not throw for a file that is not there, so a misspelled name leaves the baseline
// clean and the case fails with no findings.
void RemoveFile(const TempDir& dir, const char* name) {
  fs::remove(dir.path() / name);
}

// The name must be one that is in the application, as the result is dereferenced at once. The
// reference lasts until a control is added.
ControlRec& Control(Application& app, std::string_view name) {
  return *FindByName(app.controls, name);
}

const Severity E = Severity::Error;
const Severity W = Severity::Warning;

// Indexes into the baseline: menu items 0..2, string vars 0..3, text vars
// 0..2, int vars 0..4, controls 0..12 in the order added, actions 0..18.
const std::vector<Case> kCases = {
    // Duplicates.
    {"control named twice",
     [](Application& a, auto&) { AddControl(a, "LIST", ControlKind::Label, ""); }, W, "controls",
     13, "duplicate name: controls[5]"},
    {"integer variable named twice", [](Application& a, auto&) { Add(a.int_vars, "AGE"); }, W,
     "int_vars", 5, "duplicate name: int_vars[0]"},
    {"menu item named twice",
     [](Application& a, auto&) { a.menu_items.emplace_back().item_name = "MI_QUIT"; }, W,
     "menu_items", 3, "duplicate name: menu_items[0]"},
    {"dialog named twice", [](Application& a, auto&) { Add(a.dialogs, "DLG_ABOUT"); }, W, "dialogs",
     1, "duplicate name"},
    {"string variable hides a settable one",
     [](Application& a, auto&) { Add(a.string_vars, "AGE"); }, W, "int_vars", 0,
     "string variable string_vars[4] has the same name"},
    {"RECORD_NUMBER as a text variable",
     [](Application& a, auto&) { Add(a.text_vars, "RECORD_NUMBER").capacity = 4; }, W, "text_vars",
     3, "only integer variables named RECORD_NUMBER"},
    {"LISTBOX_INDEX as a string variable",
     [](Application& a, auto&) { Add(a.string_vars, "LISTBOX_INDEX"); }, W, "string_vars", 4,
     "string variables cannot be written"},
    {"dialog named MAIN_WINDOW", [](Application& a, auto&) { Add(a.dialogs, "MAIN_WINDOW"); }, W,
     "dialogs", 1, "MAIN_WINDOW is the main window's name"},
    // References of records.
    {"header on_open runs nothing", [](Application& a, auto&) { a.header.on_open = "BEGIN"; }, W,
     "header", 0, "on_open 'BEGIN' names no action, dialog or message box"},
    {"menu hint names no variable", [](Application& a, auto&) { a.menu_items[0].hint = "H_GONE"; },
     E, "menu_items", 0, "hint 'H_GONE' names no variable"},
    {"message box text names no variable",
     [](Application& a, auto&) { a.message_boxes[0].text_var = "TEXT"; }, E, "message_boxes", 0,
     "text_var 'TEXT' names no variable"},
    {"window owner names nothing",
     [](Application& a, auto&) { a.windows[1].owner_name = "W_GONE"; }, E, "windows", 1,
     "owner_name 'W_GONE' names no dialog or window; the window never opens"},
    {"window owns itself",
     [](Application& a, auto&) { Add(a.windows, "W_LOOP").owner_name = "W_LOOP"; }, E, "windows", 2,
     "owner_name 'W_LOOP' leads to a cycle of windows"},
    {"window owner names a control",
     [](Application& a, auto&) { a.windows[0].owner_name = "LABEL"; }, E, "windows", 0,
     "owner_name 'LABEL' names no dialog or window (it names a control); the window never opens"},
    {"dialog frame style names no template",
     [](Application& a, auto&) { a.dialogs[0].frame_style = 0; }, E, "dialogs", 0,
     "frame_style 0 names no dialog template"},
    {"dialog frame style 3 names no template",
     [](Application& a, auto&) { a.dialogs[0].frame_style = 3; }, E, "dialogs", 0,
     "frame_style 3 names no dialog template (1, 2 or 7, or caption_template set): the dialog "
     "cannot be created (error box 4)"},
    {"control kind without class", [](Application& a, auto&) { Control(a, "CHECK").kind = 9; }, E,
     "controls", 7, "kind 9 is no control kind"},
    {"control on no form", [](Application& a, auto&) { Control(a, "CHECK").form_name = ""; }, W,
     "controls", 7, "form_name is empty"},
    {"control form names a control",
     [](Application& a, auto&) { Control(a, "CHECK").form_name = "RICH"; }, E, "controls", 7,
     "form_name 'RICH' names no dialog or window (it names a control)"},
    {"label content names no variable",
     [](Application& a, auto&) { Control(a, "LABEL").content = "NAM"; }, E, "controls", 0,
     "content 'NAM' names no variable"},
    {"button caption names no variable",
     [](Application& a, auto&) { Control(a, "BUTTON").content = "button.bmp"; }, E, "controls", 2,
     "content 'button.bmp' names no variable"},
    {"hint names no variable",
     [](Application& a, auto&) { Control(a, "RADIO").hint_name = "HINT"; }, E, "controls", 4,
     "hint_name 'HINT' names no variable"},
    {"tooltip names a text variable",
     [](Application& a, auto&) { Control(a, "LABEL").tooltip_name = "NAME"; }, E, "controls", 0,
     "tooltip_name 'NAME' names no string variable (it names a text variable)"},
    {"click runs nothing", [](Application& a, auto&) { Control(a, "FACE").click_name = "CLICKED"; },
     W, "controls", 8, "click_name 'CLICKED' names no action"},
    {"edit allowed characters missing",
     [](Application& a, auto&) { Control(a, "EDIT").group_name = "NAME"; }, E, "controls", 1,
     "group_name (allowed characters) 'NAME' names no string variable"},
    // References of actions, one per family.
    {"action control missing", [](Application& a, auto&) { a.actions[0].target = "LABLE"; }, E,
     "actions", 0, "label_show: target 'LABLE' names no control"},
    {"action without its control", [](Application& a, auto&) { a.actions[0].target = ""; }, E,
     "actions", 0, "label_show: target is empty"},
    {"action value missing", [](Application& a, auto&) { a.actions[1].operand = "TITLE"; }, E,
     "actions", 1, "app_set_title: operand 'TITLE' names no variable"},
    {"action titled window missing", [](Application& a, auto&) { a.actions[1].target = "MAIN"; }, E,
     "actions", 1, "target 'MAIN' names no dialog or window"},
    {"show window naming a dialog",
     [](Application& a, auto&) { a.actions[2].target = "DLG_ABOUT"; }, E, "actions", 2,
     "app_show_window: target 'DLG_ABOUT' names no window (it names a dialog)"},
    {"wave file missing", [](Application&, const TempDir& d) { RemoveFile(d, "ding.wav"); }, E,
     "actions", 3, "app_play_wave: text 'ding.wav' is missing"},
    {"rich text file outside", [](Application& a, auto&) { a.actions[4].text = "..\\doc.rtf"; }, E,
     "actions", 4, "names a file outside the application directory"},
    {"database missing", [](Application& a, auto&) { a.actions[5].target = "PERSONS"; }, E,
     "actions", 5, "db_open: target 'PERSONS' names no database"},
    {"position into a number variable",
     [](Application& a, auto&) { a.actions[6].operand = "PRICE"; }, E, "actions", 6,
     "operand 'PRICE' names no integer variable (it names a number variable)"},
    {"delete position from a control", [](Application& a, auto&) { a.actions[7].operand = "LIST"; },
     E, "actions", 7, "db_delete: operand 'LIST' names no integer variable (it names a control)"},
    {"menu item missing", [](Application& a, auto&) { a.actions[11].text = "MI_EXIT"; }, E,
     "actions", 11, "menu_enable: text 'MI_EXIT' names no menu item"},
    {"event missing", [](Application& a, auto&) { a.actions[12].operand = "STOP"; }, W, "actions",
     12, "button_set_event: operand 'STOP' names no action, dialog or message box"},
    {"comparison jumps nowhere", [](Application& a, auto&) { a.actions[15].text = "DLG"; }, W,
     "actions", 15, "var_compare: text 'DLG'"},
    {"message box missing", [](Application& a, auto&) { a.actions[16].target = "MB"; }, E,
     "actions", 16, "app_message_box: target 'MB' names no message box"},
    {"action kind out of range", [](Application& a, auto&) { a.actions[17].kind = 200; }, W,
     "actions", 17, "kind 200 is no action kind"},
    // Files of the header, forms and controls.
    {"header background missing", [](Application&, const TempDir& d) { RemoveFile(d, "back.bmp"); },
     E, "header", 0, "background_bitmap 'back.bmp' is missing from the application directory"},
    {"header background unused and missing",
     [](Application& a, const TempDir& d) {
       // Both steps count: removing the file with the background still on is the error in the case
       // above, and switching it off first turns that into a warning.
       a.header.bitmap_background = 0;
       RemoveFile(d, "back.bmp");
     },
     W, "header", 0, "not shown while bitmap_background is not 1"},
    {"header background on but unnamed",
     [](Application& a, auto&) { a.header.background_bitmap = ""; }, E, "header", 0,
     "background_bitmap is empty"},
    {"icon missing", [](Application&, const TempDir& d) { RemoveFile(d, "icon.bmp"); }, E, "header",
     0, "icon_bitmap 'Icon.BMP' is missing"},
    {"window background missing",
     [](Application&, const TempDir& d) { RemoveFile(d, "sub/panel.bmp"); }, E, "windows", 1,
     "background_bitmap 'sub\\Panel.bmp' is missing"},
    {"picture button file missing",
     [](Application&, const TempDir& d) { RemoveFile(d, "btn.bmp"); }, E, "controls", 3,
     "content (picture) 'btn.bmp' is missing"},
    {"list file missing", [](Application&, const TempDir& d) { RemoveFile(d, "items.txt"); }, E,
     "controls", 5, "content (item list) 'items.txt' is missing"},
    {"pressed face missing", [](Application&, const TempDir& d) { RemoveFile(d, "pressed.bmp"); },
     E, "controls", 8, "font_name (pressed face) 'pressed.bmp' is missing"},
    {"pointer-over face missing", [](Application&, const TempDir& d) { RemoveFile(d, "over.bmp"); },
     E, "controls", 8, "group_name (pointer-over face) 'over.bmp' is missing"},
    {"rich text missing", [](Application& a, auto&) { Control(a, "RICH").content = "readme.rtf"; },
     E, "controls", 9, "content (rich text) 'readme.rtf' is missing"},
    {"marquee sound missing", [](Application&, const TempDir& d) { RemoveFile(d, "tick.wav"); }, E,
     "controls", 10, "alt_name (sound) 'tick.wav' is missing"},
    {"default click sound missing",
     [](Application&, const TempDir& d) { RemoveFile(d, "DEF.WAV"); }, E, "controls", 0,
     "click sound 'DEF.WAV' is missing"},
    {"animation list missing", [](Application&, const TempDir& d) { RemoveFile(d, "SPIN.ANM"); }, E,
     "controls", 11, "animation list 'SPIN.ANM' is missing"},
    {"animation frame missing", [](Application&, const TempDir& d) { RemoveFile(d, "f2.bmp"); }, E,
     "controls", 11, "frame of 'SPIN.ANM' 'f2.bmp' is missing"},
    {"animation list with CR LF",
     [](Application&, const TempDir& d) { d.Write("SPIN.ANM", "f1.bmp\nf2.bmp\r\n"); }, E,
     "controls", 11, "frame 'f2.bmp\\r' of 'SPIN.ANM' ends in a carriage return"},
    {"animation list cut short",
     [](Application&, const TempDir& d) { d.Write("SPIN.ANM", "f1.bmp\nf2.bmp"); }, W, "controls",
     11, "its frame 'f2.bmp' is not used"},
    {"animation content differs from its name",
     [](Application& a, auto&) { Control(a, "SPIN").content = "ROTOR"; }, W, "controls", 11,
     "content 'ROTOR' is not used: the frames are read from 'SPIN.ANM'"},
    {"browser busy animation missing",
     [](Application& a, auto&) { Control(a, "WEB").font_name = "SPUN"; }, W, "controls", 12,
     "font_name (busy animation) 'SPUN' names no control"},
    // Databases.
    {"field list missing", [](Application&, const TempDir& d) { RemoveFile(d, "PEOPLE.REC"); }, E,
     "databases", 0, "field list 'PEOPLE.REC' is missing"},
    {"data file missing", [](Application&, const TempDir& d) { RemoveFile(d, "PEOPLE.DBS"); }, E,
     "databases", 0, "data file 'PEOPLE.DBS' is missing"},
    {"field names nothing",
     [](Application&, const TempDir& d) { d.Write("PEOPLE.REC", "NAME\nAGE\nPRICE\nGHOST\n"); }, E,
     "databases", 0, "field 'GHOST' of 'PEOPLE.REC' names no text, integer or number variable"},
    {"field names a string variable",
     [](Application&, const TempDir& d) { d.Write("PEOPLE.REC", "NAME\nAGE\nPRICE\nTIP"); }, E,
     "databases", 0, "field 'TIP' of 'PEOPLE.REC' is a string variable"},
    {"record size differs from the fields",
     [](Application& a, auto&) { a.databases[0].record_size = 16; }, E, "databases", 0,
     "record_size 16 differs from the total width of the fields, 32"},
    {"data file ends inside a record",
     [](Application&, const TempDir& d) { d.Write("PEOPLE.DBS", std::string(70, 'r')); }, W,
     "databases", 0, "holds 70 bytes, not a whole number of records of 32; the last 6 are ignored"},
};

TEST(Check, EachMistakeGivesItsOneFinding) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir("check");
    WriteBaselineFiles(dir);
    Application app = Baseline();
    // Runs after the files are written; the other way round, WriteBaselineFiles would put back
    // what a case removed.
    c.mutate(app, dir);
    std::vector<Finding> findings = CheckApplication(app, dir.path(), Codec());
    // More than one finding is as wrong as none: a mistake must not set off others that follow
    // from it. ADD_FAILURE with continue lets the remaining cases run, where a failed ASSERT would
    // leave the whole test, and it keeps findings[0] from being read when the list is empty.
    if (findings.size() != 1) {
      ADD_FAILURE() << findings.size() << " findings:" << Describe(findings);
      continue;
    }
    const Finding& f = findings[0];
    EXPECT_EQ(f.severity, c.severity) << FormatFinding(f);
    EXPECT_EQ(f.section, c.section) << FormatFinding(f);
    EXPECT_EQ(f.index, c.index) << FormatFinding(f);
    // Matched as a substring, so a case needs to give just the part that tells its finding from
    // others.
    EXPECT_NE(f.message.find(c.message), std::string::npos) << FormatFinding(f);
  }
}

// A window opens only after its owner: every window whose chain of owners
// runs in a circle is reported, each on its own line.
TEST(Check, EveryWindowOfAnOwnerCycleIsReported) {
  struct CycleCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> added;  ///< name, owner
    std::vector<std::size_t> reported;                       ///< indices in windows
  };
  // The baseline has windows 0 and 1, so the added ones start at index 2. W_LEAF is in no ring but
  // its owner is, so it can never open and is reported as well. In the last case W_A leads over
  // W_B, W_INNER and W_TOOLS to MAIN_WINDOW, and nothing is reported.
  const CycleCase cases[] = {
      {"two windows own each other", {{"W_A", "W_B"}, {"W_B", "W_A"}}, {2, 3}},
      {"three in a ring", {{"W_A", "W_B"}, {"W_B", "W_C"}, {"W_C", "W_A"}}, {2, 3, 4}},
      {"a window nested in a ring it is not part of",
       {{"W_A", "W_B"}, {"W_B", "W_A"}, {"W_LEAF", "W_A"}},
       {2, 3, 4}},
      {"a chain that ends at the main window", {{"W_A", "W_B"}, {"W_B", "W_INNER"}}, {}},
  };
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir("check");
    WriteBaselineFiles(dir);
    Application app = Baseline();
    // Owners may be named before they are added, as W_B is for W_A; the check runs after all of
    // them are in.
    for (const auto& [name, owner] : c.added) Add(app.windows, name).owner_name = owner;
    std::vector<Finding> findings = CheckApplication(app, dir.path(), Codec());
    std::vector<std::size_t> reported;
    for (const Finding& f : findings) {
      EXPECT_EQ(f.severity, Severity::Error) << FormatFinding(f);
      EXPECT_EQ(f.section, "windows") << FormatFinding(f);
      EXPECT_NE(f.message.find("leads to a cycle of windows"), std::string::npos)
          << FormatFinding(f);
      reported.push_back(f.index);
    }
    // Compares the order too: the findings have to come by ascending index.
    EXPECT_EQ(reported, c.reported) << Describe(findings);
  }
}

// Variations an author may well mean: none of them is a finding.
TEST(Check, LegalVariationsStaySilent) {
  const std::vector<std::pair<const char*, std::function<void(Application&, const TempDir&)>>>
      kLegal = {
          {"text and integer variable share a name",
           [](Application& a, auto&) { Add(a.int_vars, "NAME"); }},
          {"control named like a dialog",
           [](Application& a, auto&) { Control(a, "CHECK").name = "DLG_ABOUT"; }},
          {"unknown colour and font names",
           [](Application& a, auto&) {
             Control(a, "RADIO").back_name = "TRANSPARENT";
             Control(a, "RADIO").font_name = "NO_FONT";
           }},
          {"optional list box of db_add not set",
           [](Application& a, auto&) { a.actions[8].operand = ""; }},
          {"animation content not set",
           [](Application& a, auto&) { Control(a, "SPIN").content = ""; }},
          {"field list without its final line feed",
           [](Application&, const TempDir& d) { d.Write("PEOPLE.REC", "NAME\nAGE\nPRICE"); }},
          {"names of files in another letter case",
           [](Application& a, auto&) {
             // The files on disk are face.bmp and ding.wav, so this has to hold on file systems
             // that tell letter case apart too.
             Control(a, "FACE").content = "FACE.BMP";
             a.actions[3].text = "Ding.Wav";
           }},
          {"empty data file", [](Application&, const TempDir& d) { d.Write("PEOPLE.DBS", ""); }},
      };
  for (const auto& [what, mutate] : kLegal) {
    SCOPED_TRACE(what);
    TempDir dir("check");
    WriteBaselineFiles(dir);
    Application app = Baseline();
    mutate(app, dir);
    std::vector<Finding> findings = CheckApplication(app, dir.path(), Codec());
    EXPECT_TRUE(findings.empty()) << Describe(findings);
  }
}

TEST(Check, FindingsComeInSectionAndRecordOrder) {
  TempDir dir("check");
  WriteBaselineFiles(dir);
  Application app = Baseline();
  // The mistakes are made from the last section to the first, and TICKER before LABEL, so the
  // expected order cannot come from the order of the changes.
  app.actions[0].target = "GONE";
  Control(app, "TICKER").content = "GONE";
  Control(app, "LABEL").content = "GONE";
  app.databases[0].record_size = 1;
  app.header.icon_bitmap = "gone.bmp";
  std::vector<std::string> lines;
  for (const Finding& f : CheckApplication(app, dir.path(), Codec()))
    lines.push_back(FormatFinding(f));
  // Whole lines are compared, in order: header, databases, controls, actions, with controls[0]
  // before controls[10] inside their section.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "header: error: icon_bitmap 'gone.bmp' is missing from the application directory",
                "databases[0] PEOPLE: error: record_size 1 differs from the total width of the "
                "fields, 32",
                "controls[0] LABEL: error: content 'GONE' names no variable",
                "controls[10] TICKER: error: content 'GONE' names no variable",
                "actions[0] START: error: label_show: target 'GONE' names no control",
            }));
}

// Record texts are code-page bytes: findings carry them in UTF-8, and file
// names are looked up by their UTF-8 form.
TEST(Check, NamesAreDecodedThroughTheCodec) {
  TempDir dir("check");
  WriteBaselineFiles(dir);
  // The name on disk is UTF-8, where the accented letter is the two bytes C3 A9; the record below
  // has it as the single byte E9. Without decoding, the file would be missing and give a second
  // finding.
  dir.Write("caf\xC3\xA9.bmp", "x");
  Application app = Baseline();
  Control(app, "FACE").content = "caf\xE9.bmp";
  ControlRec& label = Control(app, "LABEL");
  // The G after the escape ends it; a hex escape takes in all hex digits that follow, so a letter
  // from A to F there would change the value.
  label.name = "L\xC9GENDE";
  label.content = "\xC9T\xC9";
  // Keeps the first action pointing at the renamed control. Left at LABEL, it would be a second
  // finding.
  app.actions[0].target = label.name;
  std::vector<Finding> findings = CheckApplication(app, dir.path(), Codec());
  // ASSERT rather than EXPECT, since findings[0] is read next and an empty list has none.
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  EXPECT_EQ(findings[0].name, "L\xC3\x89GENDE");
  EXPECT_EQ(FormatFinding(findings[0]),
            "controls[0] L\xC3\x89GENDE: error: content '\xC3\x89T\xC3\x89' names no variable");
}

TEST(Check, FormatFindingGivesOneLine) {
  // The header has no index, so the 0 is left out, and an empty name leaves no gap before the
  // colon.
  EXPECT_EQ(FormatFinding({Severity::Warning, "header", 0, "", "on_open 'X' names nothing"}),
            "header: warning: on_open 'X' names nothing");
  EXPECT_EQ(FormatFinding({Severity::Error, "actions", 12, "GO", "m"}), "actions[12] GO: error: m");
  EXPECT_EQ(FormatFinding({Severity::Warning, "menu_items", 2, "", "m"}),
            "menu_items[2]: warning: m");
  // CR and LF in the name and the message are written as backslash escapes, which keeps the
  // finding on one line.
  EXPECT_EQ(FormatFinding({Severity::Error, "controls", 1, "A\nB", "x\r\ny"}),
            "controls[1] A\\nB: error: x\\r\\ny");
}

}  // namespace
}  // namespace korset::tool
