// SPDX-License-Identifier: MIT
// The console run (korset-tool run) and the player (korset --headless) give
// the same values for the same application: each scenario is built once and
// run through both.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// What both front ends are asked for: a variable ("var"), a control's items
// or text ("items", "text"), or the first message box shown ("box").
struct Query {
  // Picks how both output readers search. Besides the kinds above there is "lines", which gathers
  // every line with a given beginning. For "var", "items" and "text" the word also goes unchanged
  // into the player's script as "print var n", so it must be one that the script's print command
  // knows.
  std::string what;
  // For "lines" this is the beginning to look for, such as "open dialog"; for "box" it is not used
  // in the search. Otherwise it goes into a regular expression unescaped, so a name with
  // characters special to one would match something else.
  std::string name;
};

// One application and two ways to drive it. `console_args` and `script` have to cause the same
// events in the same order, as "--event read" and "menu mi_read" do, or the two outputs can't be
// compared.
struct Scenario {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* label;
  std::string yaml;
  // The test adds --vars and --controls itself, so only what drives the events belongs here.
  std::string console_args;  ///< after the application
  // Must end in a newline when not empty, since the print lines are appended straight after it. If
  // it contains "close" anywhere, no prints are added, and the scenario can then ask only for
  // "box" and "lines".
  std::string script;        ///< before the prints
  std::vector<Query> queries;
  // Needs one entry for each query. An empty entry means no fixed value is checked, only that the
  // two front ends agree.
  std::vector<std::string> expected;  ///< what both must give, in query order
};

// Every line of `out` that starts with `prefix`, one after the other.
std::string Lines(const std::string& out, const std::string& prefix) {
  // Each match is followed by ";", so two dialogs give "open dialog D;open dialog INNER;" and
  // their order is compared too. With no match the result is empty, not "<missing>".
  std::string found;
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    // A last line without a newline ends at the end of the text. Left at npos, `end + 1` would
    // wrap to 0 and the loop would start over without end.
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    // Searching backwards from position 0 can match only at 0, so this tests the beginning of the
    // line and nothing further in.
    if (line.rfind(prefix, 0) == 0) found += line + ";";
    at = end + 1;
  }
  return found;
}

// The value a query has in the console's output (--vars --controls).
std::string FromConsole(const std::string& out, const Query& q) {
  // The match only points into `out`; each return below copies the matched part into a new string.
  std::smatch m;
  if (q.what == "var") {
    // The name must start a line: when asking for n, a line "sn = none" would otherwise match as
    // well. The line start takes up group 1, so the value is group 2.
    if (std::regex_search(out, m, std::regex("(^|\n)" + q.name + " = ([^\n]*)"))) return m[2];
  } else if (q.what == "items") {
    // A dot doesn't match a newline, so the whole match stays on the control's own line. The
    // optional minus lets through "selected -1", as in ["a", "b"] selected -1.
    if (std::regex_search(out, m,
                          std::regex("control " + q.name + " .* items (\\[.*\\] selected -?\\d+)")))
      return m[1];
  } else if (q.what == "text") {
    // The quotes stay outside the group because the player prints the text without them.
    if (std::regex_search(out, m, std::regex("control " + q.name + " \"([^\"]*)\""))) return m[1];
  } else if (q.what == "box") {
    // The whole line is the value, so kind, caption and text are all compared; the search stops at
    // the first box.
    if (std::regex_search(out, m, std::regex("message box [^\n]*"))) return m[0];
  } else if (q.what == "lines") {
    return Lines(out, q.name);
  }
  // Keeps a value that was not found apart from one that is empty.
  return "<missing>";
}

// The same from the player's script output ("print var N" and the like).
std::string FromPlayer(const std::string& out, const Query& q) {
  // The same helper serves both outputs, so these lines must read alike in the two front ends.
  if (q.what == "lines") return Lines(out, q.name);
  std::smatch m;
  // The player's lines carry the kind before the name, as in "var n = 2", so "var sn = none" can't
  // be taken for n and no line start is needed here.
  const std::string pattern =
      q.what == "box" ? "message box [^\n]*" : q.what + " " + q.name + " = ([^\n]*)";
  // The box pattern has no group, so its value is the whole match; the others return what follows
  // the equals sign.
  if (std::regex_search(out, m, std::regex(pattern))) return m[q.what == "box" ? 0 : 1];
  return "<missing>";
}

// Googletest makes a new fixture for each scenario, so each has its own folder, which its console
// run and its player run share.
class FrontEndsAgree : public ::testing::TestWithParam<Scenario> {
 protected:
  // Returns the output even when the exit status is not 0: the test is marked as failed, but the
  // comparisons still run and show what was printed.
  std::string Run(const std::string& cmd) {
    const e2e::Played r = e2e::RunCaught(cmd, dir_.path());
    EXPECT_EQ(r.status, 0) << cmd << "\n" << r.err;
    return r.out;
  }

  korset::testing::TempDir dir_{"agree"};
};

// Builds the application once, runs the console and then the player on it, and reads each query
// from both outputs. The console prints all values at its end, while the player has to be asked
// for each one in its script.
TEST_P(FrontEndsAgree, OnTheSameValues) {
  const Scenario& s = GetParam();
  e2e::BuildApplication(dir_, s.yaml);
  // The console is given the application's file, the player further down the folder that holds it.
  const std::string app = (dir_.path() / "app.dat").string();
  const std::string console = Run(std::string(KORSET_TOOL_PATH) + " run " + app + " " +
                                  s.console_args + " --vars --controls");

  std::string script = s.script;
  // Boxes and lines are already in the output as the run goes, so they need no print. For
  // right_button the script becomes "right-click L", "print var n", "print var t", "print items
  // L".
  for (const Query& q : s.queries)
    if (q.what != "box" && q.what != "lines") script += "print " + q.what + " " + q.name + "\n";
  // Drops the prints just added and goes back to the scenario's own script.
  if (s.script.find("close") != std::string::npos) script = s.script;  // nothing after a close
  dir_.Write("test.script", script);
  const std::string player =
      Run(std::string(KORSET_PATH) + " --headless --script " +
          (dir_.path() / "test.script").string() + " " + dir_.path().string());

  // Stops the test here on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(s.queries.size(), s.expected.size());
  for (std::size_t i = 0; i < s.queries.size(); ++i) {
    const Query& q = s.queries[i];
    SCOPED_TRACE(q.what + " " + q.name);
    // Agreement comes first and prints both outputs on failure. It would also hold if neither
    // output had the value, which is why the next check rules out "<missing>".
    EXPECT_EQ(FromConsole(console, q), FromPlayer(player, q)) << console << "\n---\n" << player;
    // Lines() never gives "<missing>", so the check would say nothing for this kind.
    if (q.what != "lines") {
      EXPECT_NE(FromPlayer(player, q), "<missing>") << player;
    }
    // date_label relies on this: its text changes with the day, so no fixed value can be written
    // down.
    if (!s.expected[i].empty()) {
      EXPECT_EQ(FromPlayer(player, q), s.expected[i]) << player;
    }
  }
}

// The fields that the controls made by Control() have in common; y is left out because it differs
// from one control to the next.
const char* const kControls = "form_name: MAIN_WINDOW, visible: 1, x: 10, width: 120, height: 20";

// Makes one entry of the YAML controls list, with the indent and newline that let entries and the
// next section follow directly. Control("name: D, kind: label, content: DT", 10) gives "  - {name:
// D, kind: label, content: DT, form_name: MAIN_WINDOW, visible: 1, x: 10, width: 120, height: 20,
// y: 10}".
std::string Control(const std::string& fields, int y) {
  return "  - {" + fields + ", " + kControls + ", y: " + std::to_string(y) + "}\n";
}

// Starting values are chosen so that an action that did nothing shows. In count_on_a_label n
// starts at 7 and must end at 0; in right_button n goes from -1 to 2, while t, filled with "none"
// beforehand, must keep it. In dialog_names i must stay 0, since closing D leaves INNER open.
// Where a menu item stands for an event, its action is the name given to --event: m1 with action D
// matches "--event D". The function at the end names each test after its label.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, FrontEndsAgree,
    ::testing::Values(
        Scenario{"sorted_list",
                 "header: {on_open: start, width: 400, height: 300}\n"
                 "string_vars: [{name: sb, text: b}, {name: sa, text: a}, {name: sB, text: B}]\n"
                 "controls:\n" +
                     Control("name: L, kind: list_box, option4: 1, height: 80", 10) +
                     "actions:\n"
                     "  - {name: start, kind: list_add, target: L, operand: sb}\n"
                     "  - {name: start, kind: list_add, target: L, operand: sa}\n"
                     "  - {name: start, kind: list_add, target: L, operand: sB}\n",
                 "",
                 "",
                 {{"items", "L"}},
                 {"[\"a\", \"b\", \"B\"] selected -1"}},
        Scenario{"count_on_a_label",
                 "header: {on_open: start, width: 400, height: 300}\n"
                 "int_vars: [{name: n, value: 7}]\n"
                 "controls:\n" +
                     Control("name: LBL, kind: label", 10) +
                     "actions:\n"
                     "  - {name: start, kind: list_count, target: LBL, operand: n}\n",
                 "",
                 "",
                 {{"var", "n"}},
                 {"0"}},
        Scenario{
            "radio_group",
            "header: {on_open: start, width: 400, height: 300}\n"
            "int_vars: [{name: r1}, {name: r2}]\n"
            "menu_items: [{popup: File, text: Read, item_name: mi_read, action: read}]\n"
            "controls:\n" +
                Control("name: R1, kind: radio_button, group_name: G, option2: 1, option5: 1", 10) +
                Control("name: R2, kind: radio_button, group_name: G, option2: 1", 40) +
                "actions:\n"
                "  - {name: start, kind: two_state1_check_click, target: R2}\n"
                "  - {name: read, kind: two_state1_store_check, target: R1, operand: r1}\n"
                "  - {name: read, kind: two_state1_store_check, target: R2, operand: r2}\n",
            "--event read",
            "menu mi_read\n",
            {{"var", "r1"}, {"var", "r2"}},
            {"0", "1"}},
        Scenario{"right_button",
                 "header: {on_open: start, width: 400, height: 300}\n"
                 "string_vars: [{name: sa, text: a}, {name: sb, text: b}, {name: sn, text: none}]\n"
                 "text_vars: [{name: t, capacity: 20}]\n"
                 "int_vars: [{name: n, value: -1}, {name: one, value: 1}]\n"
                 "controls:\n" +
                     Control("name: L, kind: list_box, height: 80", 10) +
                     "actions:\n"
                     "  - {name: start, kind: list_add, target: L, operand: sa}\n"
                     "  - {name: start, kind: list_add, target: L, operand: sb}\n"
                     "  - {name: start, kind: list_select, target: L, operand: one}\n"
                     "  - {name: start, kind: var_copy_text, target: sn, operand: t}\n"
                     "  - {name: L_RBTN, kind: list_get_selected, target: L, operand: t}\n"
                     "  - {name: L_RBTN, kind: list_count, target: L, operand: n}\n",
                 "--right-click L",
                 "right-click L\n",
                 {{"var", "n"}, {"var", "t"}, {"items", "L"}},
                 {"2", "none", "[\"a\", \"b\"] selected -1"}},
        Scenario{"date_label",
                 "text_vars: [{name: DT, capacity: 16, is_date: 1}]\n"
                 "controls:\n" +
                     Control("name: D, kind: label, content: DT", 10),
                 "",
                 "",
                 {{"text", "D"}},
                 {""}},  // today's date, the same for both
        Scenario{"menu_label",
                 "header: {on_open: start, width: 400, height: 300}\n"
                 "text_vars: [{name: t, capacity: 40}]\n"
                 "menu_items: [{popup: File, text: Go, item_name: mi, action: go, shortcut: "
                 "\"Ctrl+G\"}]\n"
                 "actions:\n"
                 "  - {name: start, kind: menu_get_text, operand: t, text: mi}\n",
                 "",
                 "",
                 {{"var", "t"}},
                 {"Go\tCtrl+G"}},
        Scenario{"dialogs_that_do_not_open",
                 "dialogs: [{name: NEVER, mode: 2, frame_style: 7}, {name: SHAPELESS, "
                 "frame_style: 5}, {name: OPENS, mode: 1, frame_style: 7}]\n"
                 "menu_items: [{popup: File, text: A, item_name: m1, action: NEVER}, {popup: "
                 "File, text: B, item_name: m2, action: SHAPELESS}, {popup: File, text: C, "
                 "item_name: m3, action: OPENS}]\n",
                 "--event NEVER --event SHAPELESS --event OPENS",
                 "menu m1\nmenu m2\nmenu m3\n",
                 {{"lines", "open dialog"}},
                 {"open dialog OPENS;"}},
        // A dialog's opening and closing names run in both; a dialog opened
        // from the main window stays when another dialog closes.
        Scenario{"dialog_names",
                 "dialogs: [{name: D, mode: 1, frame_style: 7, on_open: opened, on_close: "
                 "closing}, {name: INNER, mode: 1, frame_style: 7, on_close: inner_closing}]\n"
                 "int_vars: [{name: one, value: 1}, {name: o}, {name: c}, {name: i}]\n"
                 "controls:\n"
                 "  - {name: B, kind: label, form_name: D, visible: 1, x: 10, y: 10, width: 80, "
                 "height: 20}\n"
                 "menu_items: [{popup: File, text: A, item_name: m1, action: D}, {popup: File, "
                 "text: B, item_name: m2, action: shut}, {popup: File, text: C, item_name: m3, "
                 "action: INNER}]\n"
                 "actions:\n"
                 "  - {name: opened, kind: var_add, target: one, operand: o}\n"
                 "  - {name: closing, kind: var_add, target: one, operand: c}\n"
                 "  - {name: inner_closing, kind: var_add, target: one, operand: i}\n"
                 "  - {name: shut, kind: app_close_dialog, target: D}\n",
                 "--event D --event INNER --event shut",
                 "menu m1\nmenu m3\nmenu m2\n",
                 {{"var", "o"}, {"var", "c"}, {"var", "i"}, {"lines", "open dialog"}},
                 {"1", "1", "0", "open dialog D;open dialog INNER;"}},
        // A dialog opened by another's opening name closes with it, before
        // it; at the application's close each closing name runs once.
        Scenario{"dialogs_close_with_their_owner",
                 "header: {on_close: bye}\n"
                 "dialogs: [{name: D, mode: 1, frame_style: 7, on_open: INNER, on_close: "
                 "closing}, {name: INNER, mode: 1, frame_style: 7, on_close: inner}]\n"
                 "string_vars: [{name: t2, text: closing}, {name: t3, text: inner}, {name: t4, "
                 "text: bye}]\n"
                 "message_boxes: [{name: closing, caption_var: t2, text_var: t2}, {name: inner, "
                 "caption_var: t3, text_var: t3}, {name: bye, caption_var: t4, text_var: t4}]\n"
                 "menu_items: [{popup: File, text: A, item_name: m1, action: D}]\n"
                 "actions:\n"
                 "  - {name: quit, kind: app_close_app}\n",
                 "--event D --event quit",
                 "menu m1\nclose\n",
                 {{"lines", "message box"}, {"lines", "open dialog"}},
                 {"message box none \"bye\" \"bye\";message box none \"inner\" \"inner\";"
                  "message box none \"closing\" \"closing\";",
                  "open dialog D;open dialog INNER;"}},
        // An open dialog's title is its record's until an action sets it;
        // a closed one has none to read.
        Scenario{"dialog_titles",
                 "dialogs: [{name: D, mode: 1, frame_style: 7, title: Hello}]\n"
                 "string_vars: [{name: sb, text: Bye}]\n"
                 "text_vars: [{name: first, capacity: 20}, {name: second, capacity: 20}, "
                 "{name: shut, capacity: 20, text: none}]\n"
                 "menu_items: [{popup: File, text: A, item_name: m1, action: D}, {popup: File, "
                 "text: B, item_name: m2, action: titles}, {popup: File, text: C, item_name: m3, "
                 "action: after}]\n"
                 "actions:\n"
                 "  - {name: titles, kind: app_get_title, target: D, operand: first}\n"
                 "  - {name: titles, kind: app_set_title, target: D, operand: sb}\n"
                 "  - {name: titles, kind: app_get_title, target: D, operand: second}\n"
                 "  - {name: titles, kind: app_close_dialog, target: D}\n"
                 "  - {name: after, kind: app_get_title, target: D, operand: shut}\n",
                 "--event D --event titles --event after",
                 "menu m1\nmenu m2\nmenu m3\n",
                 {{"var", "first"}, {"var", "second"}, {"var", "shut"}},
                 {"Hello", "Bye", ""}},
        Scenario{"on_close",
                 "header: {on_close: bye}\n"
                 "string_vars: [{name: cap, text: Bye}, {name: txt, text: closing}]\n"
                 "message_boxes: [{name: farewell, caption_var: cap, text_var: txt}]\n"
                 "actions:\n"
                 "  - {name: quit, kind: app_close_app}\n"
                 "  - {name: bye, kind: app_message_box, target: farewell}\n",
                 "--no-open --event quit",
                 "close\n",
                 {{"box", ""}},
                 {"message box none \"Bye\" \"closing\""}}),
    [](const ::testing::TestParamInfo<Scenario>& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace korset
