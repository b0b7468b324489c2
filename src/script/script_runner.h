// SPDX-License-Identifier: MIT
#pragma once

// Plays a script on a running application through any host: reads the
// lines, runs the commands that every host plays (clicks, keys, typing,
// menus, closing, answers, waits; prints and expectations of values, texts,
// titles, states, items, menus and open forms, exact or by pattern) and
// hands the host its own (pixels, the pointer). Errors and failed
// expectations are written with the script's FILE:LINE. The host pumps:
// it asks for the next line when the application has settled.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_host.h"

namespace korset {

class Player;

class ScriptRunner {
 public:
  /// Prints go to `out`, errors and failed expectations to `err`.
  ScriptRunner(Player& player, ScriptHost& host, std::filesystem::path script, std::ostream& out,
               std::ostream& err);

  /// Reads the script; false, with a line on `err` that starts with
  /// `program`, when it cannot be read.
  bool Load(std::string_view program);

  /// The words of the next line that has any; nullopt at the end, or after
  /// a quote that is never closed (the run is broken then).
  std::optional<std::vector<std::string>> NextLine();

  /// Runs one line of words.
  void RunLine(const std::vector<std::string>& words);

  /// The application closed during the line just run: the lines left, if
  /// any, will not run, and the error stream says so.
  void NoteApplicationClosed();

  /// A line that cannot be done: the run stops, with status 2.
  void Fail(std::string_view message);
  /// An expectation that did not hold: the run goes on, ending with status 1.
  void ExpectationFailed(std::string_view what, std::string_view got);

  bool broken() const { return broken_; }
  /// 0 when every expectation held, 1 when one failed, 2 when the script
  /// could not be read or has a line that could not be done.
  int ExitStatus() const { return broken_ ? 2 : expectation_failed_ ? 1 : 0; }

  /// The first control named `name` (UTF-8) that has a window; an error
  /// (no such control, or its form is not open) otherwise.
  ControlRec* ControlNamed(std::string_view name, ScriptError& error);

 private:
  bool Need(const std::vector<std::string>& w, std::size_t n);
  void Click(const std::vector<std::string>& w);
  void Answer(const std::vector<std::string>& w);
  void Wait(const std::vector<std::string>& w);
  void WaitFor(const std::vector<std::string>& w);
  void PrintOrExpect(const std::vector<std::string>& w);
  /// Reads subject `w[1]` of a print or expect line; false after an error.
  bool ReadSubject(const std::vector<std::string>& w, ScriptSubject& s);
  std::optional<std::string> VariableValue(std::string_view name);
  std::optional<std::string> TextOf(std::string_view name);
  std::string ItemsOf(const ControlRec& control);
  /// Whether dialog or window `name` (UTF-8) is in the application.
  bool IsFormName(std::string_view name);
  /// Code-page bytes of a script word; nullopt when the code page cannot
  /// write it (so it names nothing).
  std::optional<std::string> Bytes(std::string_view utf8) const;
  std::string Utf8(std::string_view bytes) const;
  /// Does a failed wait-for or expect line hold? nullopt after an error.
  std::optional<bool> Holds(std::string_view what, const std::string& got,
                            const std::vector<std::string>& expected, std::string& wanted);
  ControlRec* Control(std::string_view name);
  const MenuItemRec* MenuItemNamed(std::string_view name) const;

  Player& player_;
  ScriptHost& host_;
  std::filesystem::path script_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> lines_;
  std::size_t next_line_ = 0;
  int line_number_ = 0;
  bool expectation_failed_ = false;
  bool broken_ = false;
};

}  // namespace korset
