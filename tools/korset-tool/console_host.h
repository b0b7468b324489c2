// SPDX-License-Identifier: MIT
#pragma once

// A host without a desktop: every call becomes one line of output, and what
// the application posts waits in the player's queue until the caller's loop
// turns the session. It answers boxes and questions later, as a page does:
// a box is answered OK, a file chooser by the script, a file outside the
// application's directory refused, each by the loop once the call has
// returned, so the engine's waits are played by every script.

#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "console_control.h"
#include "console_dialogs.h"
#include "platform/host.h"
#include "script/script_answers.h"
#include "state/player.h"

namespace korset::tool {

class ConsoleHost : public Host {
 public:
  ConsoleHost(std::ostream& out, const Codec& codec) : out_(out), codec_(codec), dialogs_(*this) {}

  /// Runs for `player`: takes the titles and menu labels its application
  /// starts with.
  void Attach(Player& player);

  /// Opens the main window as the player starts: the main form's controls,
  /// then the windows that open with it and their controls, each control
  /// with a console window holding its first text and content, dated
  /// `today`; a click on one is posted to the player's queue.
  void OpenMainWindow(Player& player, std::string_view today);

  // The application's close, by its steps: every control loses its
  // window, the open windows are gone, the open dialogs go newest first.
  void DestroyControls();
  void DestroyWindows();
  void DestroyDialogs();

  /// Form `form` closes: its controls lose their windows, and its windows
  /// close with it.
  void CloseForm(Player& player, std::string_view form);
  /// The windows form `form` owns close, with the windows nested in them.
  void CloseWindowsOf(Player& player, std::string_view form);

  /// The right button pressed on the list box named `name`; false when no
  /// list box of that name has a window.
  bool RightClick(Player& player, std::string_view name);

  /// One line per control with a window: its text, items and state.
  void PrintControls(const Player& player) const;

  bool AnswersLater() const override { return true; }
  struct GivenAnswer {
    WaitId question;
    UserAnswer answer;
  };
  /// The oldest answer not yet given to the session; nullopt when none.
  std::optional<GivenAnswer> TakeAnswer();

  /// Prints only the lines the player prints (as a script run does): not
  /// the calls that change what a window shows, which the player does not
  /// log (titles, shown windows, menu texts and marks, rich text and browser
  /// calls).
  void PrintPlayersLinesOnly() { players_lines_only_ = true; }

  /// What a script answers the file dialogs ahead of them.
  ScriptAnswers& answers() { return answers_; }
  /// Whether dialog or window `name` is open.
  bool IsOpen(std::string_view name);
  /// The checked and grayed marks of `item` as the menu shows them.
  bool MenuItemChecked(const MenuItemRec& item) const;
  bool MenuItemGrayed(const MenuItemRec& item) const;

  void ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                      MessageIcon icon) override;
  void ShowNotSavedBox(std::string_view text) override;
  /// The dialog opened last while it is open (a new dialog takes the
  /// focus), else none.
  WindowHandle FocusWindow() override { return dialogs_.Newest(); }
  void InvalidateFocusWindow() override {}
  void OpenDialog(const DialogRec& dialog, WindowHandle owner) override;
  void CloseDialog(const DialogRec& dialog) override;
  std::optional<std::string> WindowTitle(const TitledWindow& window) override;
  void SetWindowTitle(const TitledWindow& window, std::string_view title) override;
  void ShowFormWindow(const WindowRec& window, bool show) override;
  void WakeLater() override {}  // the caller's loop asks the queue itself
  void SetMenuItemText(const MenuItemRec& item, std::string_view text) override;
  std::optional<std::string> MenuItemText(const MenuItemRec& item) override;
  void SetMenuItemState(const MenuItemRec& item, MenuItemState state) override;
  void PlayWave(const std::filesystem::path& file, bool loop) override;
  void StopSound() override;
  void RunProgram(std::string_view command_line) override;
  bool MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) override;
  std::optional<std::string> ChooseFile(FileDialog kind, WindowHandle owner, std::string_view title,
                                        std::string_view filter_description,
                                        std::string_view filter_pattern,
                                        std::string_view initial_name) override;
  void LoadRichText(const ControlRec& control, const std::filesystem::path& file) override;
  void Print(const ControlRec& control, const PrintRequest& request) override;
  void Browse(const ControlRec& control, BrowserCommand command, std::string_view address) override;

 private:
  /// A code-page text as a quoted UTF-8 string.
  std::string Quote(std::string_view text) const;
  std::string Name(std::string_view text) const { return codec_.ToUtf8(text); }
  /// Gives form `form`'s controls their console windows.
  void OpenForm(Player& player, std::string_view form, std::string_view today);
  /// The record of `window` when it is an open dialog or window, else null.
  const void* OpenTitled(const TitledWindow& window);
  /// Opens the windows that open with form `form`.
  void OpenWindowsOf(Player& player, std::string_view form);

  std::ostream& out_;
  const Codec& codec_;
  Player* player_ = nullptr;
  std::string main_title_;
  std::map<const MenuItemRec*, std::string> menu_text_;
  std::vector<std::unique_ptr<ConsoleControl>> controls_;
  std::set<const WindowRec*> open_windows_;
  std::string today_;
  /// Titles that actions gave the open dialogs and windows, by record.
  std::map<const void*, std::string> titles_;
  ConsoleDialogs dialogs_;
  ScriptAnswers answers_;
  std::deque<GivenAnswer> given_;
  bool players_lines_only_ = false;
  std::ostream nowhere_{nullptr};  ///< drops what it is given
  /// Where a call the player does not log is printed.
  std::ostream& Shown();
  /// The answer the user gives the question being asked.
  void AnswerLater(UserAnswer answer);
  std::map<const MenuItemRec*, MenuItemState> menu_state_;
};

}  // namespace korset::tool
