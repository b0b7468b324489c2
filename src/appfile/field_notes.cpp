// SPDX-License-Identifier: MIT
// The meanings of the record fields, in the order of their tables.

#include "appfile/field_notes.h"

#include <algorithm>
#include <array>

#include "appfile/control_kinds.h"
#include "appfile/records.h"

namespace korset {
namespace {

// Forms (the main window, dialogs, windows) share how they are painted.
#define KORSET_FORM_BACKGROUND                                                                    \
  {"bitmap_background", "1: the form is painted with background_bitmap"},                         \
      {"system_window_colour", "non-zero: the form has the system window colour"},                \
      {"system_dialog_colour",                                                                    \
       "non-zero: the form has the system dialog (button-face) colour; "                          \
       "with both, the dialog colour"},                                                           \
      {"stretch_bitmap", "non-zero: the background bitmap is stretched over the form"},           \
      {"centre_bitmap", "non-zero: the background bitmap is centred; with neither, it is tiled"}, \
      {"red", "background colour when no bitmap or system colour is chosen, 0 to 255"},           \
      {"green", "its green"}, {                                                                   \
    "blue", "its blue"                                                                            \
  }

// Each row pairs a field's name with its meaning. The names are plain strings, so the compiler
// does not notice when a field is renamed and its row is not. The background rows are written out,
// not taken from KORSET_FORM_BACKGROUND: the two system colours are asked for with 1 here, where
// the macro says non-zero. A change to the macro's wording therefore has to be carried over here
// by hand.
constexpr FieldNote kHeader[] = {
    {"title", "the main window's caption"},
    {"border_style", "3: dialog frame; 4: sizing frame; other: plain"},
    {"sunken_frame", "1: the main form has a sunken edge"},
    {"modal_frame", "1: the main form has a modal-dialog frame"},
    {"minimize_box", "non-zero: a minimize box"},
    {"maximize_box", "non-zero: a maximize box"},
    {"start_maximized", "non-zero: shown maximized at start"},
    {"fixed_position", "1: the user cannot move the main window"},
    {"topmost", "non-zero: the main window stays on top of others"},
    {"centered", "non-zero: centred on the screen at start (x and y are then not used)"},
    {"x", "left edge on the screen, pixels"},
    {"y", "top edge on the screen"},
    {"width", "outer width, pixels"},
    {"height", "outer height"},
    {"scroll_height",
     "pixels by which the main form scrolls vertically; non-zero gives a scroll bar"},
    {"scroll_width", "the same horizontally"},
    {"bitmap_background", "1: the main form is painted with background_bitmap"},
    {"system_window_colour", "1: the main form has the system window colour"},
    {"system_dialog_colour",
     "1: the main form has the system dialog (button-face) colour; with "
     "both, the dialog colour"},
    {"stretch_bitmap", "non-zero: the background bitmap is stretched over the form"},
    {"centre_bitmap", "non-zero: the background bitmap is centred; with neither, it is tiled"},
    {"red", "background colour when no bitmap or system colour is chosen, 0 to 255"},
    {"green", "its green"},
    {"blue", "its blue"},
    {"background_bitmap", "bitmap file of the background, in the application directory"},
    {"icon_bitmap", "bitmap file the window icon is made from"},
    {"on_open", "name run once when the main window has opened"},
    {"on_close", "name run when the main window is asked to close"},
    {"keep_focus", "0: activating the main window moves the focus to its first tab stop"},
    {"show_pointer_position", "non-zero: the caption shows the pointer's coordinates"},
};

// The key is a key code and the modifiers are separate fields: Ctrl+S is key 0x53, the capital S,
// with ctrl 1 and shift and alt 0. The shortcut field is text for show, so it has to be kept in
// step with key by hand. Popups have no record of their own; consecutive items with the same popup
// title make one, which gives the order of the items a meaning.
constexpr FieldNote kMenuItem[] = {
    {"popup", "title of the menu-bar popup the item is in; consecutive items of one popup"},
    {"text", "the item's text (& marks the access key), or SEPARATOR for a line"},
    {"item_name", "the item's name, for the menu actions"},
    {"hint", "variable whose value is the hint shown while the item is highlighted"},
    {"shortcut", "shortcut text shown after the item's text"},
    {"key", "accelerator key code (a letter's capital, 0x70 for F1, …); 0: none"},
    {"ctrl", "1: the accelerator needs Ctrl"},
    {"shift", "1: the accelerator needs Shift"},
    {"alt", "1: the accelerator needs Alt"},
    {"grayed", "non-zero: the item starts grayed and disabled"},
    {"checked", "non-zero: the item starts checked"},
    {"action", "name run when the item is chosen (a message box, a dialog or actions)"},
};

// The size counts bytes and includes the terminator: the text Hello gives 5 + 1 = 6. The database
// row describes a link that loading derives from a database's field list.
constexpr FieldNote kStringVar[] = {
    {"name", "variable name"},
    {"size", "bytes of its text block, terminator included (follows from text when left out)"},
    {"database", "database whose field list names the variable; set when the file is loaded"},
};

// Capacity and length measure different things: capacity is the limit in characters for the value,
// length the bytes of the starting one with its terminator. A variable of capacity 20 that starts
// as Hello has length 6. The clock is brought up to date every second, while the date is taken
// when the label is made, which is the case ValueOrDate covers in the kind table.
constexpr FieldNote kTextVar[] = {
    {"name", "variable name"},
    {"capacity", "most characters the value holds"},
    {"length", "bytes of the starting value's block, terminator included (follows from text)"},
    {"is_hint", "non-zero: labels showing it show the hint of what is under the pointer"},
    {"is_time", "non-zero: labels showing it show the clock, every second"},
    {"is_date", "non-zero: labels showing it show the date when they are made"},
    {"database", "database whose field list names the variable; set when the file is loaded"},
};

// Width is a minimum and cuts nothing: with width 5 the value 42 becomes 00042 when zero_pad is
// set and gets three blanks when it is not, while 123456 keeps its six characters.
constexpr FieldNote kIntVar[] = {
    {"name", "variable name"},
    {"width", "least number of characters when shown as text"},
    {"value", "the starting value"},
    {"zero_pad", "non-zero: padded with zeros rather than blanks"},
    {"database", "database whose field list names the variable; set when the file is loaded"},
};

constexpr FieldNote kNumberVar[] = {
    {"name", "variable name"},
    {"width", "least number of characters when shown as text"},
    {"decimals", "digits after the decimal point"},
    {"value", "the starting value"},
    {"currency", "non-zero: shown after \"$ \""},
    {"zero_pad", "non-zero: padded with zeros rather than blanks"},
    {"database", "database whose field list names the variable; set when the file is loaded"},
};

// The record size is derived: fields of 20, 5 and 8 bytes make 33, so a change to a field's width
// in NAME.REC calls for a new record_size. The two run-time fields keep their rows because they
// are still fields of the record.
constexpr FieldNote kDbLink[] = {
    {"name", "database name: NAME.REC lists its fields, NAME.DBS holds its records"},
    {"record_size", "bytes of one record: the sum of its fields' widths"},
    {"record_count", "kept at run time; the file's value is not used"},
    {"open_flag", "kept at run time; the file's value is not used"},
};

// The fields caption_var and text_var hold names of variables, not the words shown: to show Saved,
// the record names a variable whose value is Saved. The icon numbers are the record's own and
// differ from the flag values the Windows MessageBox call takes.
constexpr FieldNote kMessageBox[] = {
    {"name", "message box name; running it shows the box"},
    {"caption_var", "variable whose value is the caption"},
    {"text_var", "variable whose value is the message"},
    {"icon", "1 information, 2 question, 3 exclamation, 4 error, other none"},
};

// The macro puts eight rows between scroll_width and background_bitmap and leaves out the comma
// after its last one, so the comma behind its name is needed. Two fields decide the caption:
// frame_style 7 gives it, and caption_template gives it even when frame_style is 1 or 2. The
// on_close name can run twice for one dialog, once when closing is asked for and again when it
// closes, so what it runs must bear being repeated.
constexpr FieldNote kDialog[] = {
    {"name", "dialog name; running it opens the dialog"},
    {"title", "the dialog's caption"},
    {"mode", "0: modal; 1: modeless; other: the dialog does not open"},
    {"frame_style",
     "1: no frame; 2: a thin border; 7: caption and close box; other: the dialog "
     "cannot open"},
    {"caption_template", "non-zero: caption and close box whatever frame_style says"},
    {"sunken_frame", "1: the form has a sunken edge; its windows keep 4 pixels from it"},
    {"modal_frame", "1: the form has a modal-dialog frame"},
    {"centered", "non-zero: centred over the main window when it opens"},
    {"x", "left edge on the screen, pixels"},
    {"y", "top edge on the screen"},
    {"width", "outer width, pixels"},
    {"height", "outer height"},
    {"scroll_height", "pixels by which the form scrolls vertically; non-zero gives a scroll bar"},
    {"scroll_width", "the same horizontally"},
    KORSET_FORM_BACKGROUND,
    {"background_bitmap", "bitmap file of the background, in the application directory"},
    {"on_open", "name run when the dialog has opened"},
    {"on_close", "name run when the dialog is asked to close, and when it closes"},
    {"no_close", "non-zero: the user cannot close the dialog, only an action"},
};

// Minus one is a special value, not a distance. As a position it means the near edge and as a size
// it reaches the far edge; lower values count from the far edge. In a form 300 pixels wide, a
// window with x 20 and width -10 leaves 10 pixels free on the right, so it ends at 290 and is 270
// wide. One pixel from the far edge therefore cannot be written. The position and size of controls
// follow the same scheme.
constexpr FieldNote kWindow[] = {
    {"name", "window name"},
    {"owner_name", "form it opens in: MAIN_WINDOW, a dialog, or another window"},
    {"title", "the window's caption, with border_style 3"},
    {"visible", "non-zero: shown when its form opens"},
    {"border_style", "2: thin border; 3: caption bar; other: none"},
    {"sunken_frame", "1: a sunken edge"},
    {"modal_frame", "1: a modal-dialog frame"},
    {"dock_top", "non-zero: docked along the top of its form, full width"},
    {"dock_bottom", "non-zero: docked along the bottom of its form"},
    {"size_grip", "non-zero: a size grip in the corner"},
    {"x", "left edge in its form; -1 is the form's edge, below -1 counts from the far edge"},
    {"y", "top edge, the same way"},
    {"width", "width; -1 reaches the form's far edge, below -1 leaves that much room"},
    {"height", "height, the same way"},
    {"scroll_height", "pixels by which the window's content scrolls vertically"},
    {"scroll_width", "the same horizontally"},
    KORSET_FORM_BACKGROUND,
    {"background_bitmap", "bitmap file of the background, in the application directory"},
};

// The names follow the Windows LOGFONT structure, and the part before the dot is the path to a
// nested field, as with colour1.red below. The sign of the height matters: -16 asks for characters
// 16 pixels high, while 16 makes the whole cell that high, internal leading included, so the
// letters come out smaller. An escapement of 900 is a quarter turn. Pitch and family add up:
// variable pitch 2 and swiss 32 give 34.
constexpr FieldNote kFont[] = {
    {"name", "font name, as controls' font_name give it"},
    {"logfont.height", "negative: character height in pixels; positive: cell height"},
    {"logfont.width", "average character width; 0: what the face gives"},
    {"logfont.escapement", "angle of the text line in tenths of a degree"},
    {"logfont.orientation", "angle of each character in tenths of a degree"},
    {"logfont.weight", "400 normal, 700 bold; 0: normal"},
    {"logfont.italic", "non-zero: italic"},
    {"logfont.underline", "non-zero: underlined"},
    {"logfont.strike_out", "non-zero: struck out"},
    {"logfont.char_set",
     "character set: 0 western, 1 default, 2 symbol, 238 central European, "
     "204 Cyrillic"},
    {"logfont.out_precision", "how closely the face must match; 0: default"},
    {"logfont.clip_precision", "clipping; 0: default"},
    {"logfont.quality", "0 default, 3 no smoothing, 4 smoothed"},
    {"logfont.pitch_and_family",
     "pitch (1 fixed, 2 variable) plus family (16 roman, 32 swiss, "
     "48 modern, …)"},
    {"logfont.face_name", "the typeface; one with the same metrics stands in when missing"},
};

// Controls refer to a colour by this name, not by its position, so renaming one means changing the
// back_name and alt_name fields that use it. SYSTEM_WINDOW, SYSTEM_DIALOG and NULL_BRUSH have a
// meaning of their own in back_name.
constexpr FieldNote kBrush[] = {
    {"name", "colour name, as controls' back_name and alt_name give it"},
    {"red", "0 to 255"},
    {"green", "0 to 255"},
    {"blue", "0 to 255"},
};

// Rows that say "per kind" get their meaning from kUses below, which names a colour as a whole,
// such as colour1, where this table has a row for each part. The green and blue rows are empty
// because the red row describes the colour. A kind may still use the parts as separate numbers, as
// an edit does with colour4 for letter case, text limit and scroll bars.
constexpr FieldNote kControl[] = {
    {"name", "control name, for actions (the first control of a name is the one acted on)"},
    {"form_name", "form the control is on: MAIN_WINDOW, a dialog or a window"},
    {"kind", "the control kind, by name or number (explain control lists them)"},
    {"content", "what the control shows: a value name, or a file (per kind)"},
    {"option1", "per kind"},
    {"option2", "per kind"},
    {"option3", "per kind"},
    {"option4", "per kind"},
    {"visible", "non-zero: shown when its form opens"},
    {"x", "left edge in its form; below -1 counts from the right edge, -1 is the left edge"},
    {"y", "top edge, the same way"},
    {"width", "width; -1 reaches the right edge, below -1 leaves that much room"},
    {"height", "height, the same way"},
    {"border", "1 none, 2 line, 3 static edge, 4 modal frame, 5 sunken and modal, 6 sunken edge"},
    {"align", "per kind"},
    {"transparent", "per kind"},
    {"font_name", "font of the control's text (empty: the default font); some kinds reuse it"},
    {"colour1.red", "first colour: per kind, mostly the text"},
    {"colour1.green", ""},
    {"colour1.blue", ""},
    {"colour2.red", "second colour: per kind"},
    {"colour2.green", ""},
    {"colour2.blue", ""},
    {"colour3.red", "third colour: per kind"},
    {"colour3.green", ""},
    {"colour3.blue", ""},
    {"colour4.red", "fourth colour: per kind"},
    {"colour4.green", ""},
    {"colour4.blue", ""},
    {"back_name", "background: a colour name, SYSTEM_WINDOW, SYSTEM_DIALOG, or NULL_BRUSH (none)"},
    {"alt_name", "per kind: a second background, or a sound file"},
    {"option5", "per kind"},
    {"option6", "per kind, mostly the tab stop"},
    {"option7", "per kind"},
    {"option8", "per kind, mostly disabled"},
    {"option9", "per kind"},
    {"entry_sound", "non-zero: the sound plays when the pointer enters the control"},
    {"hint_name", "value shown as the hint while the pointer is over the control"},
    {"tooltip_name", "string variable whose text is the control's tooltip"},
    {"group_name", "per kind"},
    {"image1", "per kind"},
    {"edge3d", "per kind"},
    {"click_name", "name run when the control is clicked (a dialog, a message box or actions)"},
    {"pressed", "per kind"},
};

// The order of the records is the order of the steps: three actions named SAVE run one after
// another from first to last, whereas of several controls with one name the first is acted on.
constexpr FieldNote kAction[] = {
    {"name", "the name this action runs under; every action of a name runs, in file order"},
    {"kind", "the action kind, by name or number (explain action lists them)"},
    {"option", "a number: the comparison's operator, or the fields a list is filled with"},
    {"target", "T: what is acted on (per kind)"},
    {"operand", "S: the second name, mostly a value read or written (per kind)"},
    {"text", "X: a file, a name to run, a menu item or a field (per kind)"},
};

#undef KORSET_FORM_BACKGROUND

// ControlRec keeps the kind as a plain number, which can also hold a code without an enumerator;
// this turns an enumerator into that number at compile time.
constexpr std::int32_t Kind(ControlKind k) {
  return static_cast<std::int32_t>(k);
}
// These keep the rows below in the record's number form while the codes stay defined once, in
// ControlKind.
constexpr std::int32_t kLabel = Kind(ControlKind::Label), kEdit = Kind(ControlKind::Edit),
                       kButton = Kind(ControlKind::PushButton),
                       kRadio = Kind(ControlKind::RadioButton), kList = Kind(ControlKind::ListBox),
                       kCombo = Kind(ControlKind::ComboBox), kCheck = Kind(ControlKind::CheckBox),
                       kBitmap = Kind(ControlKind::Bitmap), kRich = Kind(ControlKind::RichEdit),
                       kMarquee = Kind(ControlKind::Marquee),
                       kAnimation = Kind(ControlKind::Animation),
                       kBrowser = Kind(ControlKind::WebBrowser);

// One row for one field of one kind, grouped by field; the single row of option9 stands among
// those of transparent. Fields that control_options.h names as run-time state have no row, such as
// option5 of a label, option6 of a bitmap or option2 of a browser. The tab-stop and disabled rows
// must agree with the kind table in control_traits.cpp, because neither is derived from the other:
// option8 of a list box is a scroll bar here, so that table has option1 or option6 disable it.
constexpr ControlFieldUse kUses[] = {
    // content
    {"content", kLabel, "value shown as its text"},
    {"content", kEdit, "value of its first text"},
    {"content", kButton, "value of its caption; with transparent 1, the bitmap file of its face"},
    {"content", kRadio, "value of its caption"},
    {"content", kCheck, "value of its caption"},
    {"content", kList, "text file of its items, one a line"},
    {"content", kCombo, "text file of its items, one a line"},
    {"content", kBitmap, "bitmap file of its normal face"},
    {"content", kRich, "rich-text file it shows"},
    {"content", kMarquee, "value of the scrolling text"},
    {"content", kAnimation, "base name of its animation list file"},
    {"content", kBrowser, "value of the start address"},
    // option1
    {"option1", kLabel, "non-zero: a group box"},
    {"option1", kEdit, "non-zero: several lines"},
    {"option1", kButton, "non-zero: the picture face has a transparent colour (colour4)"},
    {"option1", kList, "non-zero: disabled"},
    {"option1", kBitmap, "non-zero: colour4 is a transparent colour key"},
    {"option1", kRich, "non-zero: a vertical scroll bar"},
    // option2
    {"option2", kCheck, "non-zero: a click toggles it"},
    {"option2", kRadio, "non-zero: a click checks it and clears the rest of its group"},
    {"option2", kList, "1: adding refuses an item that is already there"},
    {"option2", kCombo, "1: adding refuses an item that is already there"},
    {"option2", kBitmap, "non-zero: no tab stop, the focus passes on"},
    {"option2", kAnimation, "non-zero: no tab stop, the focus passes on"},
    // option3
    {"option3", kLabel, "non-zero: highlighted (colour2) while the pointer is over it"},
    {"option3", kEdit, "non-zero: read-only"},
    // option4
    {"option4", kLabel, "non-zero: the hand pointer"},
    {"option4", kEdit, "non-zero: the whole text is selected when it gets the focus"},
    {"option4", kButton, "non-zero: the hand pointer"},
    {"option4", kRadio, "non-zero: the hand pointer"},
    {"option4", kCheck, "non-zero: the hand pointer"},
    {"option4", kList, "non-zero: sorted"},
    {"option4", kCombo, "non-zero: sorted"},
    {"option4", kBitmap, "non-zero: the hand pointer"},
    {"option4", kAnimation, "non-zero: the hand pointer"},
    {"option4", kMarquee, "non-zero: the hand pointer"},
    // align
    {"align", kLabel, "2 centred, 3 right, other left"},
    {"align", kRadio, "1: the text left of the button"},
    {"align", kCheck, "1: the text left of the box"},
    {"align", kList, "items: 2 centred, 3 right, other left"},
    {"align", kMarquee, "pixels the text moves each tenth of a second"},
    // transparent
    {"transparent", kButton, "1: a picture face from the bitmap file in content"},
    {"transparent", kRadio, "1: no background of its own"},
    {"transparent", kCheck, "1: no background of its own"},
    {"transparent", kBitmap,
     "with the colour key: 1 shows the dialog colour there, 0 what is beneath"},
    {"option9", kBitmap, "non-zero: an engraved look while disabled (with the colour key)"},
    // option5
    {"option5", kEdit, "non-zero: the focus moves on when the text is full"},
    {"option5", kRadio, "non-zero: starts checked"},
    {"option5", kCheck, "non-zero: starts checked"},
    {"option5", kList, "non-zero: the first item starts selected"},
    {"option5", kCombo, "non-zero: the first item starts selected"},
    // option6
    {"option6", kLabel, "0: a tab stop that takes the focus; non-zero: none"},
    {"option6", kEdit, "non-zero: a tab stop"},
    {"option6", kButton, "1: no tab stop"},
    {"option6", kRadio, "non-zero: a tab stop"},
    {"option6", kCheck, "non-zero: a tab stop"},
    {"option6", kList, "0: a tab stop; non-zero: disabled"},
    {"option6", kCombo, "0: a tab stop"},
    {"option6", kRich, "0: a tab stop"},
    {"option6", kBrowser, "non-zero: the start address is a file of the application directory"},
    // option7
    {"option7", kEdit, "non-zero: Enter moves to the next field"},
    {"option7", kList, "non-zero: a vertical scroll bar"},
    {"option7", kCombo, "non-zero: the scroll bar is always shown"},
    {"option7", kAnimation, "non-zero: starts stopped"},
    // option8
    {"option8", kLabel, "non-zero: disabled"},
    {"option8", kEdit, "non-zero: disabled"},
    {"option8", kButton, "non-zero: disabled"},
    {"option8", kRadio, "non-zero: disabled"},
    {"option8", kCheck, "non-zero: disabled"},
    {"option8", kList, "non-zero: a horizontal scroll bar"},
    {"option8", kCombo, "non-zero: disabled"},
    {"option8", kBitmap, "non-zero: disabled"},
    {"option8", kAnimation, "non-zero: disabled"},
    // font_name
    {"font_name", kBitmap, "bitmap file of the pressed face (empty: none)"},
    {"font_name", kAnimation, "frame period in milliseconds, as decimal text"},
    {"font_name", kBrowser, "animation control that runs while a page loads"},
    // colours
    {"colour1", kLabel, "text"},
    {"colour1", kEdit, "text"},
    {"colour1", kButton, "text"},
    {"colour1", kRadio, "text"},
    {"colour1", kCheck, "text"},
    {"colour1", kList, "text"},
    {"colour1", kCombo, "text"},
    {"colour1", kMarquee, "text"},
    {"colour1", kAnimation, "red: times it loops (-1 endlessly)"},
    {"colour2", kLabel, "text while highlighted"},
    {"colour2", kEdit, "text while it has the focus"},
    {"colour2", kButton, "light edge of the face"},
    {"colour2", kList, "text of every other row"},
    {"colour2", kCombo, "text while it has the focus"},
    {"colour3", kLabel, "blue: non-zero blinks"},
    {"colour3", kButton, "dark edge of the face"},
    {"colour3", kList, "selected item's text while it has the focus"},
    {"colour3", kMarquee, "red: gap in pixels after the text"},
    {"colour4", kEdit,
     "red: 2 lower case, 3 upper case; green: most characters (0 no limit); "
     "blue: scroll bars of several lines (1 horizontal, 2 vertical, 3 both)"},
    {"colour4", kButton, "transparent colour of the picture face"},
    {"colour4", kList, "red: scrolling width in pixels; green: print scale; blue: item height"},
    {"colour4", kCombo, "blue: item height"},
    {"colour4", kBitmap, "the transparent colour key, with option1"},
    {"colour4", kMarquee, "red: where the text starts again"},
    // back_name
    {"back_name", kLabel, "background"},
    {"back_name", kEdit, "background"},
    {"back_name", kButton, "face colour"},
    {"back_name", kRadio, "background"},
    {"back_name", kCheck, "background"},
    {"back_name", kList, "background"},
    {"back_name", kCombo, "background"},
    {"back_name", kBitmap, "group: showing one bitmap of a group hides the others"},
    {"back_name", kRich, "background"},
    {"back_name", kMarquee, "background"},
    {"back_name", kBrowser, "variable that receives the page title"},
    // alt_name
    {"alt_name", kLabel, "sound file played on a click"},
    {"alt_name", kEdit, "background while it has the focus"},
    {"alt_name", kButton, "sound file played on a click"},
    {"alt_name", kList, "background of every other row"},
    {"alt_name", kCombo, "background while it has the focus"},
    {"alt_name", kBitmap, "sound file played on a click"},
    {"alt_name", kAnimation, "sound file played on a click"},
    {"alt_name", kMarquee, "sound file played on a click"},
    // group_name
    {"group_name", kEdit, "value holding the characters that may be typed (empty: any)"},
    {"group_name", kRadio, "radio group: consecutive radio buttons of one name"},
    {"group_name", kBitmap, "bitmap file of the face while the pointer is over it (empty: none)"},
    // pressed
    {"pressed", kEdit, "non-zero: a password, shown as stars"},
    {"pressed", kList, "non-zero: text in colour2"},
    // border exceptions
    {"border", kButton, "1, 2 and 6 none, 3 static edge, 4 modal frame, 5 sunken and modal"},
    {"border", kBitmap, "1 and 6 none, 2 line, 3 static edge, 4 modal frame, 5 sunken and modal"},
    {"border", kRich, "1 and 6 none, 2 sunken edge, 3 line, 4 modal frame, 5 sunken and modal"},
    {"border", kBrowser, "1 and 6 none, 2 line, 3 sunken edge, 4 modal frame, 5 sunken and modal"},
    // fields of one kind
    {"image1", kEdit, "print scale: the factor by which printing enlarges the font"},
    {"edge3d", kBitmap, "non-zero: raised under the pointer or with the focus, sunken pressed"},
};

// The size must match the list: if it were larger, the spare entries would be empty names and
// ControlFieldIsCommon would answer true for an empty field. Common does not mean free of
// exceptions: border and font_name stand here and also have rows in kUses, so their full meaning
// needs both.
constexpr std::array<std::string_view, 14> kCommon = {
    "name",      "form_name",    "kind",       "visible",   "x",
    "y",         "width",        "height",     "border",    "entry_sound",
    "hint_name", "tooltip_name", "click_name", "font_name",
};

}  // namespace

// These explicit specialisations let the record type alone pick the note at compile time. Each
// returns a short description together with its field table, which has static storage and so lasts
// for the whole run.
template <>
RecordNote NoteOf<AppHeader>() {
  return {"the main window: its frame, size, background and the names run at start and close",
          kHeader};
}
template <>
RecordNote NoteOf<MenuItemRec>() {
  return {"an item of the menu bar", kMenuItem};
}
template <>
RecordNote NoteOf<StringVarRec>() {
  // Unlike a text variable this one has no capacity, since its value does not change after
  // loading.
  return {"a text value the application reads and never changes", kStringVar};
}
template <>
RecordNote NoteOf<TextVarRec>() {
  return {"a text value the application may change, of at most capacity characters", kTextVar};
}
template <>
RecordNote NoteOf<IntVarRec>() {
  return {"a whole-number value", kIntVar};
}
template <>
RecordNote NoteOf<NumberVarRec>() {
  return {"a number with decimals", kNumberVar};
}
template <>
RecordNote NoteOf<DbLinkRec>() {
  // The record does not hold its fields: the connection runs through the file NAME.REC and the
  // database field of the variables, which loading sets.
  return {"a database of fixed-size records, whose fields are the variables its NAME.REC lists",
          kDbLink};
}
template <>
RecordNote NoteOf<MessageBoxRec>() {
  return {"a message box shown when its name runs", kMessageBox};
}
template <>
RecordNote NoteOf<DialogRec>() {
  // A dialog keeps no list of its controls; they belong to it by form_name, so renaming a dialog
  // means changing that field in its controls too.
  return {"a dialog, opened when its name runs, with the controls whose form_name it is", kDialog};
}
template <>
RecordNote NoteOf<WindowRec>() {
  // The window names its owner, not the other way round, and the owner may be another window,
  // which is how frames come to be nested.
  return {"a window that opens with its form: a panel, a docked band or a nested frame", kWindow};
}
template <>
RecordNote NoteOf<FontRec>() {
  return {"a named font", kFont};
}
template <>
RecordNote NoteOf<BrushRec>() {
  return {"a named colour", kBrush};
}
template <>
RecordNote NoteOf<ControlRec>() {
  // The table is half of the description: ControlFieldUses supplies what a field means for one
  // kind.
  return {"a control on a form", kControl};
}
template <>
RecordNote NoteOf<ActionRec>() {
  return {"one step of the actions run under a name", kAction};
}

// The rows go by field, not by kind, so collecting what a list box reads means going through the
// whole span and comparing the kind code. The span views the static table and stays valid for the
// whole run.
std::span<const ControlFieldUse> ControlFieldUses() {
  return kUses;
}

// The name has to match in full, case included: x and border are common, option1 and X are not,
// and a dotted name such as colour1.red is not found either.
bool ControlFieldIsCommon(std::string_view field) {
  return std::find(kCommon.begin(), kCommon.end(), field) != kCommon.end();
}

}  // namespace korset
