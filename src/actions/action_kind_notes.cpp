// SPDX-License-Identifier: MIT
#include "actions/action_kind_notes.h"

#include "actions/action_handlers.h"

namespace korset {
namespace {

namespace h = handlers;

// Puts the handlers behind the action kinds into words, as a constant table with two lookups
// beside it. Both lookups go by the handler pointer in `kind.run`, not by the kind's number or
// name, so kinds that run one handler get one answer. NoteOf searches the table, while EndsTheRun
// compares against a few handlers directly and reads no note. A handler whose way of ending a run
// changes therefore needs both its row and EndsTheRun kept in step. Nothing here runs an action or
// changes state, so the lookups may be called in any order.
constexpr std::string_view kControl = "the control";
// Stands for T in the list rows. Where S or LISTBOX_INDEX is an index it counts from 0, and -1
// means no selection, the same value RightButtonOnList passes to clear one.
constexpr std::string_view kList = "the list box";
constexpr std::string_view kCombo = "the combo box";
constexpr std::string_view kEditT = "the edit";
// Stands for T in the database rows, where S changes its part from row to row: a list box in DbAdd
// and DbUpdate, a position in DbGoTo, the value looked for in DbFind.
constexpr std::string_view kDb = "the database";
// Menu rows pass this as X, not as T, because the item is named by the action's text. The
// positions before it are still filled, with an empty string where nothing is read: MenuGetText
// has an empty T, the receiving variable as S and this wording as X.
constexpr std::string_view kItem = "the menu item's name";
// Stands for T in the browser rows. The "T:" in the option wording of BrowseNavigate is something
// else: the literal letter that NavigateBrowser compares with the action's text, exactly and in
// upper case.
constexpr std::string_view kBrowser = "the web browser control";

// The arguments are positional: handler, what it does, then T, S, X and N. A row may stop early,
// but one that skips a part must hold its place with "", or the wording lands on the wrong part:
// PlayWave has the loop flag as T, "" as S and the file as X. S is usually what receives a result,
// but not in ChooseOpenFile, where T receives the path and S the 1 or 0. The order of rows matters
// only if a handler appears twice, since the first row is the one found.
constexpr ActionKindNote kNotes[] = {
    {h::Click, "clicks the control, as a user's click ends: it runs its click name", kControl},
    {h::GetText, "stores the control's text into a variable", kControl,
     "the variable that receives it"},
    {h::ShowValue, "makes S the value the control shows, and shows it", kControl,
     "the value to show from now on"},
    {h::BlinkOn, "starts the label blinking", "the label"},
    {h::BlinkOff, "stops the label blinking, in the phase it is in", "the label"},
    {h::EnableRepaint, "enables the control and paints it again", kControl},
    {h::DisableRepaint, "disables the control and paints it again", kControl},
    {h::Enable, "enables the control", kControl},
    {h::Disable, "disables the control", kControl},
    {h::Show, "shows the control", kControl},
    {h::Hide, "hides the control", kControl},
    {h::HighlightOn, "the label is highlighted while the pointer is over it", "the label"},
    {h::HighlightOff, "the label is no longer highlighted under the pointer", "the label"},
    {h::CursorOn, "the hand pointer over the control", kControl},
    {h::CursorOff, "the arrow pointer over the control", kControl},
    {h::TabStopOn, "makes the control a tab stop", kControl},
    {h::TabStopOff, "makes the control no tab stop", kControl},
    {h::Focus, "gives the control the keyboard focus", kControl},
    {h::SetEvent, "S becomes the name the control runs when clicked", kControl,
     "the name to run from now on"},
    {h::CheckClick, "checks the button, then clicks it", "the check box or radio button"},
    {h::Uncheck, "unchecks the button", "the check box or radio button"},
    {h::StoreCheck, "stores 1 when the button is checked, else 0", "the check box or radio button",
     "the integer variable that receives it"},
    {h::SetCaption, "the button shows the value of S as its caption (not a picture button)",
     "the push button", "the value of the new caption"},
    {h::ShowInGroup, "hides every control of the bitmap's group (its back_name), then shows it",
     "the bitmap control"},
    {h::StartAnim, "starts the animation from its first frame", "the animation"},
    {h::StopAnim, "stops the animation at its first frame", "the animation"},
    {h::LoadRichText, "loads a rich-text file into the rich edit", "the rich edit", "",
     "the file, in the application directory"},
    {h::PrintRichEdit, "prints the rich edit's document", "the rich edit"},
    {h::ListAdd, "adds the value of S to the list, before the selected item or at the end", kList,
     "the value to add"},
    {h::ListDelete, "deletes the selected item; LISTBOX_INDEX receives its index", kList},
    {h::ListGet, "stores the selected item's text; LISTBOX_INDEX receives its index", kList,
     "the variable that receives it"},
    {h::ListSelect, "selects the item at the index S holds (-1: none)", kList,
     "the integer variable holding the index, from 0"},
    {h::ListCount, "stores the number of items", kList, "the integer variable that receives it"},
    {h::LoadListFile, "fills the list from a text file, one item a line", kList,
     "the value holding the file name, in the application directory"},
    {h::SaveListFile, "writes the items to a text file, one a line, then empties the list", kList,
     "the value holding the file name, in the application directory"},
    {h::ListClear, "removes every item", kList},
    {h::PrintList, "prints the items", kList},
    {h::ComboAdd, "adds the value of S at the end (in order when sorted)", kCombo,
     "the value to add"},
    {h::ComboDelete, "deletes the selected item and selects the first", kCombo},
    {h::ComboGet, "stores the selected item's text", kCombo, "the variable that receives it"},
    {h::ComboSelect, "selects the item at the index S holds (-1: none)", kCombo,
     "the integer variable holding the index, from 0"},
    {h::ComboCount, "stores the number of items", kCombo, "the integer variable that receives it"},
    {h::LoadComboFile, "fills the combo box from a text file, one item a line", kCombo,
     "the value holding the file name, in the application directory"},
    {h::SaveComboFile, "writes the items to a text file, one a line, then empties the combo box",
     kCombo, "the value holding the file name, in the application directory"},
    {h::ComboClear, "removes every item", kCombo},
    {h::SetEditText, "sets the edit's text to the value of S (amounts without $ and blanks)",
     kEditT, "the value to set"},
    {h::LoadEditFile, "loads a text file into the edit", kEditT,
     "the value holding the file's path"},
    {h::SaveEditFile, "writes the text of a multi-line edit to a file", kEditT,
     "the value holding the file's path"},
    {h::TypeIntoEdit, "types the value of S into the edit at its caret, through its filters",
     kEditT, "the value to type"},
    {h::PrintEdit, "prints the edit's text", kEditT},
    {h::PlayWave, "plays a wave sound, in the background", "Y: repeat until another sound", "",
     "the wave file, in the application directory"},
    {h::SetTitle, "sets the caption to the value of S", "MAIN_WINDOW, a dialog or a window",
     "the value of the caption"},
    {h::GetTitle, "stores the caption", "MAIN_WINDOW, a dialog or a window",
     "the variable that receives it"},
    {h::ShowWindow, "shows a window of an open form", "the window"},
    {h::HideWindow, "hides a window", "the window"},
    {h::OpenDialog, "opens the dialog, or brings it to the front", "the dialog"},
    {h::CloseDialog, "closes the dialog, even one the user cannot close", "the dialog"},
    {h::CloseApp, "closes the application as the user would"},
    {h::RunProgram, "starts the program the value names, once the user allows it",
     "the value holding the command line"},
    {h::MessageBox, "shows the message box", "the message box"},
    {h::ChooseOpenFile, "asks for a file to open; T receives its path",
     "the text variable that receives the path", "the integer variable: 1 chosen, 0 cancelled"},
    {h::ChooseSaveFile, "asks for a file to save to, starting from T's path",
     "the text variable holding and receiving the path",
     "the integer variable: 1 chosen, 0 cancelled"},
    {h::CopyText, "copies the text of T into S, if it fits", "the text or string variable to copy",
     "the text variable that receives it"},
    {h::AppendText, "appends the text of T to S, if it fits", "the text or string variable to add",
     "the text variable it is added to"},
    {h::Add, "S := S + T", "the number or integer variable to add", "the variable that changes"},
    {h::Subtract, "S := S - T", "the number or integer variable to subtract",
     "the variable that changes"},
    {h::Multiply, "S := S × T", "the number or integer variable to multiply by",
     "the variable that changes"},
    {h::Divide, "S := S / T (nothing when T is 0)", "the number or integer variable to divide by",
     "the variable that changes"},
    {h::Assign, "S := T", "the number or integer variable to copy", "the variable that changes"},
    {h::NumberToText, "writes a number as text, with its width and decimals",
     "the integer or number variable", "the text variable that receives it"},
    {h::TextToNumber, "reads the number a text begins with", "the text or string variable",
     "the integer or number variable that receives it"},
    {h::Compare, "compares T with S; when N holds, the name X runs after this run, which ends",
     "the variable compared", "the variable compared with", "the name to run",
     "-1 T less than S, 0 equal, 1 greater, 2 different"},
    {h::DbOpen, "reads the data file and shows the first record in its variables", kDb},
    {h::DbClose, "writes every record to the data file", kDb},
    {h::DbAdd, "adds a record made from the variables; list box S gets its line", kDb,
     "the list box"},
    {h::DbDelete, "deletes the record at the position S holds", kDb,
     "the integer variable holding the position, from 0"},
    {h::DbUpdate, "replaces the current record from the variables, and its line in list box S", kDb,
     "the list box"},
    {h::DbGoTo, "makes the record at the position S holds current", kDb,
     "the integer variable holding the position, from 0"},
    {h::DbPosition, "stores the current record's position", kDb,
     "the integer variable that receives it"},
    {h::DbFirst, "shows the first record", kDb},
    {h::DbLast, "shows the last record", kDb},
    {h::DbShow, "shows the current record in its variables", kDb},
    {h::DbNext, "shows the next record", kDb},
    {h::DbPrevious, "shows the previous record", kDb},
    {h::DbCount, "stores the number of records", kDb, "the integer variable that receives it"},
    {h::DbDeleteAll, "deletes every record in memory and clears the variables", kDb},
    {h::DbFillList, "adds one line per record to the list box", kDb, "the list box",
     "the field shown when N is not 1", "1: every field; other: the field X"},
    {h::DbFind, "shows the first record whose field X reads as the value of S", kDb,
     "the value looked for", "the field compared"},
    {h::DbTotal, "totals the numeric fields of every record into X", kDb, "",
     "the integer or number variable that receives the total"},
    {h::MenuSetText, "sets the item's text to the value of S", "", "the value of the text", kItem},
    {h::MenuGetText, "stores the item's text", "", "the variable that receives it", kItem},
    {h::MenuEnable, "enables the item and removes its check mark", "", "", kItem},
    {h::MenuGray, "grays and disables the item", "", "", kItem},
    {h::MenuCheck, "checks the item", "", "", kItem},
    {h::MenuSetAction, "S becomes the name the item runs", "", "the name to run", kItem},
    {h::BrowseBack, "goes back a page", kBrowser},
    {h::BrowseForward, "goes forward a page", kBrowser},
    {h::BrowseHome, "goes to the home page", kBrowser},
    {h::BrowseNavigate, "goes to the address S holds", kBrowser, "the value holding the address",
     "T: the address is a file of the application directory"},
    {h::BrowseRefresh, "loads the page again", kBrowser},
    {h::BrowseStop, "stops loading", kBrowser},
    {h::BrowseHide, "hides the browser", kBrowser},
    {h::BrowseShow, "shows the browser", kBrowser},
    {h::BrowsePrint, "prints the page", kBrowser},
};

}  // namespace

// Walks the table from the top and returns the first row with the kind's handler. The pointer
// leads into the constant table, so it stays valid for the whole program and the caller must not
// free it. Two kinds with different numbers but the same `run` get the very same pointer, so a
// row's wording has to suit every kind that shares its handler.
const ActionKindNote* NoteOf(const ActionKindInfo& kind) {
  // Bound by reference because the address of `n` is returned: with a copy, the pointer would lead
  // to a loop variable that is gone once the function returns.
  for (const ActionKindNote& n : kNotes)
    if (n.run == kind.run) return &n;
  // Reached when no row names the handler, as after adding a handler without its row. Callers have
  // to test for null before reading a note.
  return nullptr;
}

// Gives a wording to show rather than a flag: "always", a condition, or an empty view for a
// handler not listed here. The handler is only compared, never called, so the answer has to be
// kept equal to the RunFlow the handler returns. A new handler that returns RunFlow::End must be
// added here, or its kinds will be described as letting the run go on.
std::string_view EndsTheRun(const ActionKindInfo& kind) {
  // Tested apart from the others because its end depends on the values at run time. With N at -1,
  // T at 3 and S at 5, T is less than S, so the comparison holds and the run ends; with T at 7 it
  // goes on.
  if (kind.run == h::Compare) return "when the comparison holds";
  // These four open or close something on the screen, and no condition is attached to their end.
  // ShowWindow and HideWindow are not among them and fall through to the empty answer.
  if (kind.run == h::OpenDialog || kind.run == h::CloseDialog || kind.run == h::CloseApp ||
      kind.run == h::MessageBox)
    return "always";
  // An empty view, so callers can test it with empty() before adding the wording to a description.
  return {};
}

}  // namespace korset
