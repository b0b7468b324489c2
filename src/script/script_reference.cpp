// SPDX-License-Identifier: MIT
#include "script/script_reference.h"

#include <array>

namespace korset {
namespace {

using enum ScriptPlayedBy;

// Holds the script language's reference as one constant table and renders it in two forms, a
// Markdown table and a plain usage text. Each entry gives its kind, the words it covers parted by
// spaces, the syntax, a short summary, the full help, an example that may be empty, and who plays
// it. Both renderers walk the entries in the order written here, so moving an entry moves it in
// both texts. The word menu stands here twice, as a command and as a subject, so a word alone does
// not identify an entry.
constexpr std::array kCommands{
    ScriptCommandEntry{ScriptWord::Command, "click right-click double-click",
                       "`click NAME`, `right-click NAME`, `double-click NAME`",
                       "click control NAME", "the mouse on the middle of control NAME",
                       "click latte_btn", EveryHost},
    ScriptCommandEntry{ScriptWord::Command, "hover", "`hover NAME`",
                       "move the pointer onto control NAME",
                       "moves the pointer onto control NAME (hints, highlights)", "", Player},
    ScriptCommandEntry{
        ScriptWord::Command, "press release", "`press NAME`, `release [NAME]`",
        "hold or let go the left button",
        "only the press, or only the release, of the left button on the middle of control "
        "NAME; in between the button stays held, so a pushed face, a held marquee or a drag "
        "(`press`, `move`, `release`) can be seen; `release` alone lets go where the pointer "
        "is. A press while the button is held, or a release while it is not, stops the run "
        "with status 2",
        "press latte_btn", Player},
    ScriptCommandEntry{
        ScriptWord::Command, "move", "`move X Y`", "move the pointer to X, Y of the main form",
        "moves the pointer to X, Y of the main window's form (its own coordinates, as `print "
        "pixel` has them), with the button still held after a `press`; a point the window does "
        "not show stops the run",
        "move 250 100", Player},
    ScriptCommandEntry{ScriptWord::Command, "type", "`type NAME TEXT`",
                       "type TEXT into control NAME", "focuses control NAME and types TEXT",
                       "type name_edit \"Ann Lee\"", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Command, "key", "`key [NAME] KEY`", "press KEY",
        "presses KEY (see below) in control NAME, or in the window that has the focus (an open "
        "dialog's, say); menu accelerators work from anywhere but while a modal dialog is open. "
        "`korset-tool run` plays Escape, which asks the dialog to close, and the accelerators; "
        "what a control does with a key is the player's",
        "key Ctrl+E", EveryHost},
    ScriptCommandEntry{ScriptWord::Command, "key-down key-up",
                       "`key-down [NAME] KEY`, `key-up [NAME] KEY`", "hold or let go KEY",
                       "only the press, or only the release, of KEY, sent as `key` sends it: "
                       "`key-down latte_btn Space` pushes the button, `key-up latte_btn "
                       "Space` clicks it",
                       "key-down latte_btn Space", Player},
    ScriptCommandEntry{ScriptWord::Command, "menu", "`menu ITEM`", "choose menu item ITEM",
                       "chooses the menu item whose name is ITEM", "menu mi_espresso", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Command, "hover-menu", "`hover-menu ITEM`",
        "rest the pointer on menu item ITEM",
        "rests the pointer on menu item ITEM, grayed or not: its hint shows in the hint labels "
        "(one without a hint empties them) and stays until something else sets the hint",
        "hover-menu mi_espresso", Player},
    ScriptCommandEntry{
        ScriptWord::Command, "select", "`select NAME INDEX`", "select item INDEX of a list",
        "selects item INDEX (from 0) of a list or combo box, as the user would: not in a "
        "window that a modal dialog it opened blocks",
        "select price_list 2", EveryHost},
    ScriptCommandEntry{ScriptWord::Command, "wait", "`wait MS`",
                       "let the application run MS milliseconds",
                       "lets the application run for MS milliseconds (timers, marquees, "
                       "blinking); the player sleeps meanwhile. `korset-tool run` does not sleep: "
                       "the blink and clock timers tick on a clock of its own, and marquees and "
                       "animations move in the player only",
                       "wait 500", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Command, "wait-for",
        "`wait-for var NAME VALUE [MS]`, `wait-for text NAME VALUE [MS]`",
        "run until a value is VALUE",
        "lets the application run until the variable's value (the control's text) is VALUE, "
        "at most MS milliseconds (default 10000); the run fails (status 1) when it is not by "
        "then. Use it rather than a fixed `wait` for what pages and their events do",
        "wait-for var cups \" 1\" 2000", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Command, "answer",
        "`answer file PATH`, `answer print FILE.pdf`, `answer ok`, `answer text VALUE`, "
        "`answer cancel`",
        "answer the next dialog or box",
        "the answer of the next file or printer dialog, or box of a web page, of a `--headless` "
        "run, taken in order by whichever comes next: a file dialog and a page's file chooser "
        "take `file`, a printer dialog prints to the PDF file that `print` names, a page's "
        "`confirm()` takes `ok`, its `prompt()` `text VALUE` (or `ok` for the text it offers); a "
        "dialog left without an answer, or given one of another kind, is cancelled, while a "
        "page's `alert()` takes any answer, or none, as its OK; each is logged with its answer "
        "(`printer dialog \"ListBox-Text\" -> \"out.pdf\"`, `page box prompt \"Name?\" \"Bob\" "
        "-> \"Ann\"`)",
        "answer file prices.txt", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Subject, "var text items state",
        "`print var NAME`, `print text NAME`, `print items NAME`, `print state NAME`",
        "print a value, a control's text, items or state",
        "prints a variable's value, a control's text, its items and selection, its state "
        "(`visible`/`hidden`, `enabled`/`disabled`, `checked`, `focused`; an animation also "
        "`running`/`stopped`)",
        "print var cups", EveryHost},
    ScriptCommandEntry{ScriptWord::Subject, "title",
                       "`print title [NAME]`, `expect title [NAME] TEXT`",
                       "the title of the main window, or of dialog or window NAME",
                       "the main window's title, or the title of dialog or window NAME",
                       "print title help_dialog", EveryHost},
    ScriptCommandEntry{ScriptWord::Subject, "focus", "`print focus`", "the control with the focus",
                       "the name of the control that has the focus (empty when none has)", "",
                       Player},
    ScriptCommandEntry{
        ScriptWord::Subject, "menu", "`print menu ITEM`, `expect menu ITEM \"TEXT\" WORD WORD`",
        "a menu item's text and state",
        "the menu item's text in quotes, as a script writes it (the tab before its shortcut as "
        "`\\t`), then `checked` or `unchecked`, `enabled` or `grayed`: `print menu add_item` "
        "prints `menu add_item = \"&Add\\tCtrl+E\" unchecked enabled`, and that line after `=` "
        "is what `expect menu add_item` takes",
        "", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Subject, "tooltip", "`print tooltip NAME`, `expect tooltip NAME TEXT`",
        "the tooltip of control NAME", "the tooltip of control NAME (empty when it has none)",
        "expect tooltip cup_btn \"Add a cappuccino\"", Player},
    ScriptCommandEntry{
        ScriptWord::Subject, "pixel", "`print pixel X Y`, `expect pixel X Y \"#RRGGBB\"`",
        "the colour of the main form at X, Y",
        "the colour of the main window's form at X, Y, its controls on it, as `#rrggbb`; quote "
        "it in `expect` (`#` starts a comment); upper or lower case hex digits both match",
        "expect pixel 250 100 \"#0a78c8\"", Player},
    ScriptCommandEntry{ScriptWord::Subject, "geometry", "`print geometry NAME`",
                       "the place and size of dialog or window NAME",
                       "dialog NAME's outer x y width height on the screen, or window NAME's "
                       "position in its parent and size",
                       "", Player},
    ScriptCommandEntry{ScriptWord::Command, "expect", "`expect SUBJECT … VALUE`",
                       "fail unless a value is VALUE",
                       "fails the run (status 1) when what `print SUBJECT …` prints differs "
                       "from VALUE; `expect state NAME WORD…` fails unless the state holds "
                       "every word",
                       "expect var cups \" 2\"", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Subject, "~", "`expect … ~REGEX`", "expect a match of a pattern",
        "in place of any expected value: fails unless the pattern (a Perl-style regular "
        "expression) matches somewhere in the printed value; anchor "
        "it with `^` and `$` for the whole value. A text that starts with `~` is expected with "
        "a pattern (`~^~tilde$`); a pattern that does not compile stops the run",
        "expect text clock_label ~^\\d\\d:\\d\\d", EveryHost},
    ScriptCommandEntry{ScriptWord::Subject, "open closed",
                       "`expect open NAME`, `expect closed NAME`",
                       "expect dialog or window NAME open or closed",
                       "fails unless dialog or window NAME is open (closed); the main window is "
                       "neither",
                       "expect open name_dialog", EveryHost},
    ScriptCommandEntry{
        ScriptWord::Command, "screenshot", "`screenshot FILE.png [NAME]`",
        "save a picture of a window",
        "saves a picture of the main window, or of dialog or window NAME alone; a FILE that does "
        "not end in `.png` stops the run; a browser whose page has just loaded is first let draw "
        "it (at most 2 seconds)",
        "screenshot order.png", Player},
    ScriptCommandEntry{ScriptWord::Command, "close", "`close [NAME]`",
                       "close the application, or dialog NAME",
                       "closes the application as the user would; with NAME, closes dialog "
                       "NAME by its close box",
                       "close name_dialog", EveryHost},
};

}  // namespace

// The span refers to the constant array itself, which lives as long as the program, so callers may
// keep it and need not copy the entries. The array's length is deduced from its initialisers, so a
// new entry reaches the callers without a count to change.
std::span<const ScriptCommandEntry> ScriptCommandTable() {
  return kCommands;
}

// Builds one table row from each entry, taking the long help where the usage text takes the
// summary. The fields go in as they are, without escaping: a vertical bar in one would start
// another column and a line break would end the row, so the entries' texts have to do without
// both.
std::string ScriptCommandsMarkdown() {
  // The heading, the line of dashes and each row must agree on four columns. A column added to one
  // of them has to be added to all three.
  std::string out =
      "| Command | What it does | Example | Played by |\n"
      "|---|---|---|---|\n";
  for (const ScriptCommandEntry& c : kCommands) {
    out += "| ";
    // The syntax brings its own backticks, one pair for each form, so none are added here as they
    // are for the example.
    out += c.syntax;
    out += " | ";
    out += c.help;
    out += " | ";
    // Without an example the cell stays empty, but the bars around it are still written, so the
    // last column keeps its place. The backticks are left out as well, since a pair with nothing
    // between them would show as two plain characters.
    if (!c.example.empty()) {
      // A backtick inside the example would end its code span.
      out += "`";
      out += c.example;
      out += "`";
    }
    // Closes the example's cell and writes the last one. Whatever is not EveryHost reads as the
    // player here, so another value of played_by would need a case of its own. The wait entry ends
    // with its example, wait 500, and then every host.
    out += c.played_by == EveryHost ? " | every host |\n" : " | the player |\n";
  }
  return out;
}

// Gives each entry two lines, the syntax indented by two spaces and the summary below it by six,
// so a long syntax cannot push the summaries out of line. The hover entry comes out as hover NAME,
// and under it the summary followed by the note that only the player has it.
std::string ScriptCommandsUsage() {
  std::string out;
  for (const ScriptCommandEntry& c : kCommands) {
    // The backticks are Markdown and would only be noise in plain text. The click entry's three
    // quoted forms become click NAME, right-click NAME, double-click NAME. Going byte by byte
    // leaves the ellipsis in the syntax of expect whole, since in UTF-8 no byte of a longer
    // character equals a backtick.
    std::string syntax;
    for (char ch : c.syntax)
      if (ch != '`') syntax += ch;
    out += "  ";
    out += syntax;
    out += "\n      ";
    // Only the syntax is stripped of backticks. The summary is copied as it stands, so it has to
    // be written as plain text, while the help may use Markdown.
    out += c.summary;
    // Only the restriction is noted, so an entry without the note is one that every host plays.
    // The Markdown table names the player in both cases.
    if (c.played_by == Player) out += " (the player only)";
    out += "\n";
  }
  return out;
}

}  // namespace korset
