// SPDX-License-Identifier: MIT
#pragma once

// What every pass of the lint shares: the application, the names it
// defines, its directory and the findings collected so far.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "appfile/application.h"
#include "appfile/reserved_names.h"
#include "check.h"
#include "platform/codec.h"

namespace korset::tool {

enum class FileState { Present, Missing, Outside };

class CheckContext {
 public:
  CheckContext(const Application& app, const std::filesystem::path& app_dir, const Codec& codec);

  const Application& app() const { return app_; }

  /// A record text in UTF-8.
  std::string Utf8(std::string_view bytes) const { return codec_.ToUtf8(bytes); }
  /// A record text quoted for a message, control characters escaped.
  std::string Quoted(std::string_view bytes) const;

  /// Adds a finding; `name` is the record's name in the code page.
  void Report(Severity severity, std::string_view section, std::size_t index, std::string_view name,
              std::string message);
  std::vector<Finding> TakeFindings() { return std::move(findings_); }

  // Names defined by the application (exact, case-sensitive, as the player
  // compares them).
  bool IsStringVar(std::string_view n) const { return string_vars_.contains(std::string(n)); }
  bool IsTextVar(std::string_view n) const { return text_vars_.contains(std::string(n)); }
  bool IsIntVar(std::string_view n) const { return int_vars_.contains(std::string(n)); }
  bool IsNumberVar(std::string_view n) const { return number_vars_.contains(std::string(n)); }
  /// A variable of any kind: what the player can read as a value.
  bool IsValue(std::string_view n) const {
    return IsStringVar(n) || IsTextVar(n) || IsIntVar(n) || IsNumberVar(n);
  }
  bool IsDatabase(std::string_view n) const { return databases_.contains(std::string(n)); }
  bool IsMessageBox(std::string_view n) const { return message_boxes_.contains(std::string(n)); }
  bool IsDialog(std::string_view n) const { return dialogs_.contains(std::string(n)); }
  bool IsWindow(std::string_view n) const { return windows_.contains(std::string(n)); }
  bool IsControl(std::string_view n) const { return controls_.contains(std::string(n)); }
  bool IsMenuItem(std::string_view n) const { return menu_items_.contains(std::string(n)); }
  bool IsActionName(std::string_view n) const { return actions_.contains(std::string(n)); }
  /// "MAIN_WINDOW", a dialog or a window: what holds controls and windows.
  bool IsForm(std::string_view n) const { return n == kMainWindow || IsDialog(n) || IsWindow(n); }
  /// What a raised name runs: a dialog, a message box or actions.
  bool IsEvent(std::string_view n) const {
    return IsDialog(n) || IsMessageBox(n) || IsActionName(n);
  }

  /// " (it names a dialog)" and the like when `n` names records of other
  /// kinds, so that a name given to the wrong kind is easy to spot; empty
  /// otherwise.
  std::string OtherKinds(std::string_view n) const;

  /// Looks for the file that an author's name gives in the application
  /// directory; `found` receives its path when present.
  FileState LookFor(std::string_view name, std::filesystem::path* found = nullptr) const;

  /// The bytes of the named file of the application directory, if present
  /// and of at most `limit` bytes.
  std::optional<std::string> ReadAppFile(std::string_view name, std::uint64_t limit) const;

 private:
  using NameSet = std::unordered_set<std::string>;
  const Application& app_;
  std::filesystem::path app_dir_;
  const Codec& codec_;
  std::vector<Finding> findings_;
  NameSet string_vars_, text_vars_, int_vars_, number_vars_, databases_, message_boxes_, dialogs_,
      windows_, controls_, menu_items_, actions_;
};

/// One record being checked: where findings about it go, and the checks
/// of its fields. An empty name is "not set" and passes every check.
struct Site {
  CheckContext& cx;
  std::string_view section;
  std::size_t index;
  std::string_view name;

  void Report(Severity s, std::string message) const {
    cx.Report(s, section, index, name, std::move(message));
  }

  // `what` completes "FIELD 'NAME' names no …"; `consequence` says what
  // the player then does, when that is not plain.
  template <class Pred>
  void Expect(std::string_view field, std::string_view ref, Pred defined, std::string_view what,
              Severity severity = Severity::Error, std::string_view consequence = {}) const {
    if (ref.empty() || defined(ref)) return;
    std::string message = std::string(field) + " " + cx.Quoted(ref) + " names no " +
                          std::string(what) + cx.OtherKinds(ref);
    if (!consequence.empty()) message += "; " + std::string(consequence);
    Report(severity, std::move(message));
  }

  void ExpectValue(std::string_view field, std::string_view ref) const {
    Expect(
        field, ref, [&](std::string_view n) { return cx.IsValue(n); }, "variable");
  }
  void ExpectStringVar(std::string_view field, std::string_view ref) const {
    Expect(
        field, ref, [&](std::string_view n) { return cx.IsStringVar(n); }, "string variable");
  }
  // A raised name that runs nothing may be one the author means to fill
  // in later, hence only a warning.
  void ExpectEvent(std::string_view field, std::string_view ref) const {
    Expect(
        field, ref, [&](std::string_view n) { return cx.IsEvent(n); },
        "action, dialog or message box", Severity::Warning);
  }

  /// Reports a named file that the application directory lacks; true when
  /// the file is there, false (and no finding) for an empty name. `field`
  /// names the record field in the message.
  bool ExpectFile(std::string_view field, std::string_view file,
                  Severity severity = Severity::Error, std::string_view consequence = {}) const;
};

/// Escapes control characters so that a text stays on one line.
std::string EscapeControls(std::string_view s);

}  // namespace korset::tool
