// SPDX-License-Identifier: MIT
#pragma once

// What a front end does for the script runner: the input a user gives
// (clicks, keys, menus, closing), the loop that lets the application run
// (waits), and what only the front end knows of a control (its state on
// screen). The runner itself finds names, reads values and compares.
// Each call that can fail returns the script error that stops the run.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_key_names.h"

namespace korset {

struct ControlRec;
struct MenuItemRec;

/// A script error: why a line cannot be done; none when it was done.
using ScriptError = std::optional<std::string>;

enum class ScriptClick { Left, Right, Double };

/// The answer of the next dialog or box that waits for the user.
struct ScriptAnswer {
  enum class Kind { Cancel, Ok, Text, File, Print } kind = Kind::Cancel;
  /// The file chosen (File), the PDF file printed to (Print), or the text
  /// a prompt is given (Text); UTF-8.
  std::string value;
};

/// What a control's window shows of its state; the runner words it.
struct ScriptControlState {
  bool visible = false;
  bool enabled = false;
  int check = 0;  ///< 0 unchecked, 1 checked, 2 indeterminate
  bool focused = false;
};

/// A menu item as it shows: its text (code page) and marks.
struct ScriptMenuItem {
  std::string text;
  bool checked = false;
  bool enabled = true;
};

/// Words the host reads for a print or expect subject of its own: what is
/// printed beside the subject, where the expected value starts, the value.
struct ScriptSubject {
  std::string subject;
  std::size_t first_expected = 2;
  std::string got;
};

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  /// The pointer on the middle of `control` (it has a window).
  virtual ScriptError Click(ControlRec& control, ScriptClick how) = 0;
  /// Focuses `control` and types `text` (UTF-8).
  virtual ScriptError Type(ControlRec& control, std::string_view text) = 0;
  /// Presses `key` in `control`, or where the focus is when null.
  virtual ScriptError Key(ControlRec* control, const ScriptKeyName& key) = 0;
  /// Chooses `item` as the user would (nothing when it is grayed).
  virtual void ChooseMenuItem(const MenuItemRec& item) = 0;
  /// The close box of open dialog `form`.
  virtual ScriptError CloseForm(std::string_view form) = 0;
  /// Closes the application as the user would.
  virtual void CloseApplication() = 0;
  /// True once the application has closed.
  virtual bool Closed() const = 0;
  virtual void Answer(const ScriptAnswer& answer) = 0;
  /// Lets the application run for `ms` milliseconds.
  virtual void Wait(int ms) = 0;
  /// Lets the application run until `done` is true or `ms` have passed.
  virtual void WaitUntil(int ms, const std::function<bool()>& done) = 0;

  /// The text `control` shows, in UTF-8 (a rich edit's may hold what no
  /// code page writes).
  virtual std::string ControlText(const ControlRec& control) = 0;
  /// `control`'s state as its window shows it; nullopt when it has none.
  virtual std::optional<ScriptControlState> ControlState(const ControlRec& control) = 0;
  /// Whether dialog or window `form` (code page) is open.
  virtual bool IsOpen(std::string_view form) = 0;
  /// The title of open dialog or window `form`, or of the main window
  /// when empty (code page); nullopt when that form is not open.
  virtual std::optional<std::string> Title(std::string_view form) = 0;
  virtual ScriptMenuItem MenuItemShown(const MenuItemRec& item) = 0;

  /// The commands and subjects the host adds (screenshots, pixels, the
  /// pointer); each word appears in the command table as the player's.
  virtual bool HasCommand(std::string_view) const { return false; }
  virtual ScriptError RunCommand(const std::vector<std::string>& words) {
    return "unknown command " + words[0];
  }
  virtual bool HasSubject(std::string_view) const { return false; }
  virtual ScriptError ReadSubject(const std::vector<std::string>& words, ScriptSubject& out) {
    (void)out;
    return "unknown subject " + words[1];
  }
};

}  // namespace korset
