// SPDX-License-Identifier: MIT
#include "script/script_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <ostream>

#include "actions/menu_ops.h"
#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"
#include "script/script_pattern.h"
#include "script/script_words.h"
#include "session/dialog_opening.h"
#include "state/player.h"

namespace korset {
namespace {

// Plays a script by turning each line into calls on the host and lookups in the player's records,
// and keeps the run's outcome. Load fills lines_, NextLine hands out one split line at a time and
// RunLine dispatches on its first word; the caller drives that loop. Fail sets broken_, after
// which NextLine yields nothing, while ExpectationFailed records the miss and lets the run go on.
// Script words are UTF-8 but the application's names are code-page bytes, so names go through
// Bytes before a lookup.
constexpr int kWaitForDefaultMs = 10000;

// How `print state` words a control's state, the same for every host.
std::string StateWords(const std::optional<ScriptControlState>& state) {
  if (!state) return {};
  std::string s = state->visible ? "visible" : "hidden";
  s += state->enabled ? " enabled" : " disabled";
  // Values other than 1 and 2 add no word, so a script has no word to expect for an unchecked
  // control.
  if (state->check == 1) s += " checked";
  if (state->check == 2) s += " indeterminate";
  if (state->focused) s += " focused";
  return s;
}

std::optional<int> Milliseconds(std::string_view word) {
  int v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars stops at the first character it cannot use without calling that an error, so the
  // test of end is what rejects `100ms`. A number too big for int comes back in ec.
  if (ec != std::errc() || end != word.data() + word.size() || v < 0) return std::nullopt;
  return v;
}

bool Contains(const std::vector<std::string>& words, std::string_view w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

std::vector<std::string> SplitBlanks(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // With <= an empty text still gives one empty word, and so does a blank at the end. Two blanks
  // in a row give an empty word between them.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // With both ends given, std::equal is false for texts of different length. The casts matter
  // because tolower is undefined for a negative char.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

ScriptRunner::ScriptRunner(Player& player, ScriptHost& host, std::filesystem::path script,
                           std::ostream& out, std::ostream& err)
    : player_(player), host_(host), script_(std::move(script)), out_(out), err_(err) {}

bool ScriptRunner::Load(std::string_view program) {
  std::ifstream in(script_, std::ios::binary);
  if (!in) {
    err_ << program << ": cannot read the script " << script_.string() << std::endl;
    broken_ = true;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // The file is opened in binary mode, so a line ending in CR LF still carries its CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
  }
  return true;
}

std::optional<std::vector<std::string>> ScriptRunner::NextLine() {
  while (!broken_ && next_line_ < lines_.size()) {
    // next_line_ moves on before the split, so it is both the 1-based number of this line and the
    // index of the following one. For the first line it goes from 0 to 1, and the text is
    // lines_[0].
    line_number_ = static_cast<int>(++next_line_);
    std::optional<std::vector<std::string>> words = SplitScriptLine(lines_[next_line_ - 1]);
    if (!words) {
      Fail("unterminated quote");
      return std::nullopt;
    }
    // Blank and comment-only lines are counted but skipped, so RunLine can read w[0] without a
    // check.
    if (!words->empty()) return words;
  }
  return std::nullopt;
}

void ScriptRunner::NoteApplicationClosed() {
  if (next_line_ < lines_.size())
    err_ << script_.string() << ":" << line_number_
         << ": the application closed; the lines after this one did not run" << std::endl;
  // Going to the end makes NextLine return nothing without setting broken_, so a close leaves the
  // exit status as the expectations made it.
  next_line_ = lines_.size();
}

void ScriptRunner::Fail(std::string_view message) {
  err_ << script_.string() << ":" << line_number_ << ": " << message << std::endl;
  // broken_ outranks a failed expectation in ExitStatus: a run with both ends with 2.
  broken_ = true;
}

void ScriptRunner::ExpectationFailed(std::string_view what, std::string_view got) {
  expectation_failed_ = true;
  err_ << script_.string() << ":" << line_number_ << ": expected " << what << ", got " << got
       << std::endl;
}

std::optional<std::string> ScriptRunner::Bytes(std::string_view utf8) const {
  return player_.codec().FromUtf8(utf8);
}

std::string ScriptRunner::Utf8(std::string_view bytes) const {
  return player_.codec().ToUtf8(bytes);
}

ControlRec* ScriptRunner::ControlNamed(std::string_view name, ScriptError& error) {
  // Names may repeat across forms: the first control of the name that is
  // on an open form is meant.
  bool named = false;
  // A name the code page cannot write skips the search and is reported as a name no control has.
  if (std::optional<std::string> bytes = Bytes(name)) {
    for (ControlRec& rec : player_.app().controls) {
      if (rec.name != *bytes) continue;
      named = true;
      // Callers use window without testing it, which holds only because a record without one is
      // never returned. The pointer refers to the player's own record.
      if (rec.window) return &rec;
    }
  }
  const std::string n(name);
  error =
      named ? "control " + n + " has no window (its form is not open)" : "no control named " + n;
  return nullptr;
}

// Takes code-page bytes, not a script word: callers convert with Bytes first.
const MenuItemRec* ScriptRunner::MenuItemNamed(std::string_view name) const {
  for (const MenuItemRec& item : player_.app().menu_items)
    if (item.item_name == name) return &item;
  return nullptr;
}

// ControlNamed for a script line: null means Fail has already written the error, so callers just
// return.
ControlRec* ScriptRunner::Control(std::string_view name) {
  ScriptError error;
  ControlRec* c = ControlNamed(name, error);
  if (!c) Fail(*error);
  return c;
}

bool ScriptRunner::IsFormName(std::string_view name) {
  std::optional<std::string> bytes = Bytes(name);
  return bytes && (player_.names().First(player_.app().dialogs, *bytes) ||
                   player_.names().First(player_.app().windows, *bytes));
}

bool ScriptRunner::Need(const std::vector<std::string>& w, std::size_t n) {
  // w[0] is the command itself, so n arguments take n + 1 words. Words beyond those pass.
  if (w.size() >= n + 1) return true;
  Fail(w[0] + " needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
  return false;
}

void ScriptRunner::RunLine(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  auto done = [this](const ScriptError& error) {
    if (error) Fail(*error);
  };
  if (cmd == "click" || cmd == "right-click" || cmd == "double-click") return Click(w);
  if (cmd == "type") {
    if (!Need(w, 2)) return;
    if (ControlRec* c = Control(w[1])) done(host_.Type(*c, w[2]));
  } else if (cmd == "key") {
    if (!Need(w, 1)) return;
    // The key is the last word, for both `key KEY` and `key NAME KEY`. It is parsed first, so a
    // bad key is reported before a bad control name.
    const std::optional<ScriptKeyName> key = ParseScriptKeyName(w.back());
    if (!key) return Fail("unknown key '" + w.back() + "'");
    ControlRec* target = nullptr;
    // With only two words the target stays null, and the host gets the key without a control.
    if (w.size() > 2 && !(target = Control(w[1]))) return;
    done(host_.Key(target, *key));
  } else if (cmd == "menu") {
    if (!Need(w, 1)) return;
    std::optional<std::string> bytes = Bytes(w[1]);
    const MenuItemRec* item = bytes ? MenuItemNamed(*bytes) : nullptr;
    if (!item) return Fail("no menu item named " + w[1]);
    host_.ChooseMenuItem(*item);
  } else if (cmd == "select") {
    if (!Need(w, 2)) return;
    ControlRec* c = Control(w[1]);
    if (!c) return;
    int index = 0;
    std::from_chars(w[2].data(), w[2].data() + w[2].size(), index);
    // As the user's choice, none under a modal dialog its window opened.
    if (TakesInput(player_, c->form_name)) c->window->Select(index);
  } else if (cmd == "wait") {
    Wait(w);
  } else if (cmd == "wait-for") {
    WaitFor(w);
  } else if (cmd == "answer") {
    Answer(w);
  } else if (cmd == "print" || cmd == "expect") {
    PrintOrExpect(w);
  } else if (cmd == "close" && w.size() > 1) {
    // A bare `close` goes to the next branch and closes the application; with a name, only that
    // form is closed, after a check that it is open.
    std::optional<std::string> bytes = Bytes(w[1]);
    if (!bytes || !host_.IsOpen(*bytes))
      return Fail("no dialog or window named " + w[1] + " is open");
    done(host_.CloseForm(*bytes));
  } else if (cmd == "close") {
    host_.CloseApplication();
  } else if (host_.HasCommand(cmd)) {
    // The runner's own words are tested first, so a host command of the same name would not be
    // reached.
    done(host_.RunCommand(w));
  } else {
    Fail("unknown command " + cmd);
  }
}

void ScriptRunner::Click(const std::vector<std::string>& w) {
  if (!Need(w, 1)) return;
  ControlRec* c = Control(w[1]);
  if (!c) return;
  const ScriptClick how = w[0] == "right-click"    ? ScriptClick::Right
                          : w[0] == "double-click" ? ScriptClick::Double
                                                   : ScriptClick::Left;
  if (ScriptError error = host_.Click(*c, how)) Fail(*error);
}

void ScriptRunner::Answer(const std::vector<std::string>& w) {
  if (!Need(w, 1)) return;
  // `cancel` matches no branch that changes the answer, so it is sent as constructed here. `answer
  // file` without a path falls through to the error.
  ScriptAnswer answer;
  if ((w[1] == "file" || w[1] == "print" || w[1] == "text") && w.size() > 2)
    answer = {w[1] == "file"    ? ScriptAnswer::Kind::File
              : w[1] == "print" ? ScriptAnswer::Kind::Print
                                : ScriptAnswer::Kind::Text,
              w[2]};
  else if (w[1] == "ok")
    answer.kind = ScriptAnswer::Kind::Ok;
  else if (w[1] != "cancel")
    return Fail("answer takes: file PATH, print FILE.pdf, text VALUE, ok, or cancel");
  host_.Answer(answer);
}

void ScriptRunner::Wait(const std::vector<std::string>& w) {
  if (!Need(w, 1)) return;
  const std::optional<int> ms = Milliseconds(w[1]);
  if (!ms) return Fail("wait takes milliseconds, not " + w[1]);
  host_.Wait(*ms);
}

std::optional<std::string> ScriptRunner::VariableValue(std::string_view name) {
  // A name the application lacks is a mistake of the script. The value is
  // read as a display reads it: what the application sees stays as it was.
  std::optional<std::string> bytes = Bytes(name);
  if (!bytes || !IsVariableName(player_, *bytes)) {
    Fail("no variable named " + std::string(name));
    return std::nullopt;
  }
  return Utf8(DisplayText(player_, *bytes));
}

// As with VariableValue, nullopt means the line has already failed.
std::optional<std::string> ScriptRunner::TextOf(std::string_view name) {
  ControlRec* c = Control(name);
  if (!c) return std::nullopt;
  return host_.ControlText(*c);
}

void ScriptRunner::WaitFor(const std::vector<std::string>& w) {
  // VALUE is a single word, so a value with blanks must be quoted; a fifth word is the time limit.
  if (w.size() < 4 || w.size() > 5 || (w[1] != "var" && w[1] != "text"))
    return Fail("wait-for takes: var NAME VALUE [MS], or text NAME VALUE [MS]");
  int ms = kWaitForDefaultMs;
  if (w.size() == 5) {
    const std::optional<int> given = Milliseconds(w[4]);
    if (!given) return Fail("wait-for takes milliseconds, not " + w[4]);
    ms = *given;
  }
  // Looks the name up again at each read, since the form may close during the wait and a control
  // found earlier would then have lost its window.
  auto read = [&] { return w[1] == "var" ? VariableValue(w[2]) : TextOf(w[2]); };
  std::optional<std::string> got = read();
  if (!got) return;
  // The application runs meanwhile: its timers, its pages and their events.
  if (*got != w[3]) {
    // The wait ends early when the value arrives or when a read fails. got is captured by
    // reference, so the last value read is still there for the message.
    host_.WaitUntil(ms, [&] {
      got = read();
      return !got || *got == w[3];
    });
    if (!got) return;  // the control's form closed meanwhile
  }
  // The verdict comes from the last value read, not from how the wait ended. If T still shows busy
  // after `wait-for text T done 500`, the message is: expected text T "done" within 500 ms, got
  // "busy".
  if (*got != w[3])
    ExpectationFailed(w[1] + " " + w[2] + " \"" + w[3] + "\" within " + std::to_string(ms) + " ms",
                      "\"" + *got + "\"");
}

// Needs a control that has a window, as Control returns. Two items with the second selected read
// `["a", "b"] selected 1` when indexes count from 0, as ItemText's do here.
std::string ScriptRunner::ItemsOf(const ControlRec& control) {
  std::string items = "[";
  const ControlWindow& window = *control.window;
  for (int i = 0; i < window.ItemCount(); ++i)
    items += (i ? ", \"" : "\"") + Utf8(window.ItemText(i)) + "\"";
  return items + "] selected " + std::to_string(window.SelectedIndex());
}

// Fills s for both print and expect: got is the value as text, subject the name to show, and
// first_expected the index in w where the expected words begin.
bool ScriptRunner::ReadSubject(const std::vector<std::string>& w, ScriptSubject& s) {
  const std::string& what = w[1];
  const bool expect = w[0] == "expect";
  if (what == "var" || what == "text" || what == "items" || what == "state") {
    if (!Need(w, 2)) return false;
    s.subject = w[2];
    s.first_expected = 3;
    if (what == "var" || what == "text") {
      std::optional<std::string> got = what == "var" ? VariableValue(w[2]) : TextOf(w[2]);
      if (!got) return false;
      s.got = *got;
      return true;
    }
    ControlRec* c = Control(w[2]);
    if (!c) return false;
    if (what == "items") {
      s.got = ItemsOf(*c);
    } else {
      s.got = StateWords(host_.ControlState(*c));
      // An animation's run flag is the player's, whoever draws it.
      if (c->kind == static_cast<std::int32_t>(ControlKind::Animation))
        s.got += player_.run_of(*c).animation_stopped ? " stopped" : " running";
    }
    return true;
  }
  if (what == "title") {
    // expect title TEXT… stays the main window's unless its first word
    // names a dialog or window and text follows it.
    const bool named = w.size() > 2 && (!expect || (w.size() > 3 && IsFormName(w[2])));
    std::string form;
    // If Main is a form, `expect title Main Hello` compares its title with Hello, while `expect
    // title Main` compares the main window's title with Main. For print, a third word is always a
    // form name.
    if (named) {
      s.subject = w[2];
      s.first_expected = 3;
      // An unwritable name becomes empty, which would ask for the main window's title; the test of
      // form below turns it into an error.
      form = Bytes(w[2]).value_or("");
    }
    std::optional<std::string> title = host_.Title(form);
    if (!title || (named && form.empty()))
      return Fail("no dialog or window named " + w[2] + " is open"), false;
    s.got = Utf8(*title);
    return true;
  }
  if (what == "menu") {
    // Fail returns nothing, so the comma operator supplies the false.
    if (w.size() < 3) return Fail(w[0] + " menu needs the name of a menu item"), false;
    s.subject = w[2];
    s.first_expected = 3;
    std::optional<std::string> bytes = Bytes(w[2]);
    const MenuItemRec* item = bytes ? MenuItemNamed(*bytes) : nullptr;
    if (!item) return Fail("no menu item named " + w[2]), false;
    const ScriptMenuItem shown = host_.MenuItemShown(*item);
    // Reads like `"Save" checked enabled`; Holds quotes the expected text the same way before
    // comparing.
    s.got = QuoteText(Utf8(shown.text)) + (shown.checked ? " checked" : " unchecked") +
            (shown.enabled ? " enabled" : " grayed");
    return true;
  }
  if (host_.HasSubject(what)) {
    if (ScriptError error = host_.ReadSubject(w, s)) return Fail(*error), false;
    return true;
  }
  Fail("unknown " + w[0] + " subject " + what +
       " (var, text, items, state, title, focus, geometry, menu, tooltip, pixel; expect also "
       "open, closed)");
  return false;
}

void ScriptRunner::PrintOrExpect(const std::vector<std::string>& w) {
  if (!Need(w, 1)) return;
  const std::string& what = w[1];
  // These are handled apart because they compare a form's openness and have no value to print. A
  // name that fits no open form counts as closed, without an error.
  if (w[0] == "expect" && (what == "open" || what == "closed")) {
    if (!Need(w, 2)) return;
    std::optional<std::string> bytes = Bytes(w[2]);
    const std::string got = bytes && host_.IsOpen(*bytes) ? "open" : "closed";
    if (got != what) ExpectationFailed(what + " " + w[2], got);
    return;
  }
  ScriptSubject s;
  if (!ReadSubject(w, s)) return;
  const std::string shown = what + (s.subject.empty() ? "" : " " + s.subject);
  if (w[0] == "print") {
    out_ << shown << " = " << s.got << std::endl;
    return;
  }
  // Holds reads expected[0] for a menu, so at least one expected word must be present from here
  // on.
  if (w.size() <= s.first_expected)
    return Fail("expect " + what + " needs the expected value" +
                (what == "pixel" ? " (\"#rrggbb\"; quoted, as # starts a comment)" : ""));
  std::string wanted;
  const std::optional<bool> ok =
      Holds(what, s.got, std::vector<std::string>(w.begin() + s.first_expected, w.end()), wanted);
  // An empty ok means the pattern was bad and Fail has already reported it.
  if (ok && !*ok) ExpectationFailed(shown + " \"" + wanted + "\"", "\"" + s.got + "\"");
}

std::optional<bool> ScriptRunner::Holds(std::string_view what, const std::string& got,
                                        const std::vector<std::string>& expected,
                                        std::string& wanted) {
  // The words are joined by single blanks, so a run of blanks in the value survives only inside
  // quotes. wanted also serves the caller's message.
  wanted = JoinWords(expected);
  // Tested on the joined text, so a pattern may span several words; the ~ itself is cut off.
  if (!wanted.empty() && wanted[0] == '~') {
    const PatternMatch m = MatchPattern(std::string_view(wanted).substr(1), got);
    if (m.error) {
      Fail("the pattern " + wanted + " does not compile: " + *m.error);
      return std::nullopt;
    }
    return m.matched;
  }
  // Only the listed words must be present, in any order: `visible enabled checked` satisfies
  // `checked visible`.
  if (what == "state") {
    const std::vector<std::string> words = SplitBlanks(got);
    return std::all_of(expected.begin(), expected.end(),
                       [&](const std::string& s) { return Contains(words, s); });
  }
  if (what == "pixel") return SameIgnoringCase(got, wanted);
  // A menu item's text is a word of its own, written as print writes it.
  if (what == "menu") {
    std::vector<std::string> quoted = expected;
    // `"Save as" checked enabled` arrives as three words with the quotes gone, so the first is
    // quoted again to match what print shows.
    quoted[0] = QuoteText(expected[0]);
    wanted = JoinWords(quoted);
  }
  return got == wanted;
}

}  // namespace korset
