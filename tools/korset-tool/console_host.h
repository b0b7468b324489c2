// SPDX-License-Identifier: MIT
#pragma once

// A host without a desktop: every call becomes one line of output, message
// boxes are answered OK, and posted names wait in a queue until the caller
// runs them, as a message loop would.

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/player.h"
#include "console_control.h"
#include "platform/host.h"
#include "script/script_answers.h"

namespace korset::tool {

class ConsoleHost : public Host {
 public:
  struct Posted {
    bool close = false;
    ControlRec* click = nullptr;  ///< the control clicked, when a click
    std::string name;             ///< the name to run, when neither
  };

  ConsoleHost(std::ostream& out, const Codec& codec) : out_(out), codec_(codec) {}

  /// Takes the titles and menu labels the application starts with.
  void Attach(const Application& app);

  /// Gives every control a console window, as if all forms were open, with
  /// its first text and content, dated `today`; a click on it is posted.
  void OpenControls(Player& player, std::string_view today);

  /// Handles a posted click on `c`: its marks change by the click rules,
  /// then its click name is posted.
  void HandleClick(Player& player, ControlRec& c);

  /// The right button pressed on the list box named `name`; false when no
  /// list box of that name has a window.
  bool RightClick(Player& player, std::string_view name);

  /// One line per control with a window: its text, items and state.
  void PrintControls(const Player& player) const;

  std::deque<Posted>& posted() { return posted_; }

  /// What a script answers the file dialogs ahead of them.
  ScriptAnswers& answers() { return answers_; }
  /// Whether dialog or window `name` is open (a window: shown).
  bool IsOpen(std::string_view name) const;
  /// The checked and grayed marks of `item` as the menu shows them.
  bool MenuItemChecked(const MenuItemRec& item) const;
  bool MenuItemGrayed(const MenuItemRec& item) const;

  void ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                      MessageIcon icon) override;
  void ShowNotSavedBox(std::string_view text) override;
  WindowHandle FocusWindow() override { return 0; }
  void InvalidateFocusWindow() override {}
  void OpenDialog(const DialogRec& dialog, WindowHandle owner) override;
  void CloseDialog(const DialogRec& dialog) override;
  std::optional<std::string> WindowTitle(const TitledWindow& window) override;
  void SetWindowTitle(const TitledWindow& window, std::string_view title) override;
  void ShowFormWindow(const WindowRec& window, bool show) override;
  void PostRunNameAtFocus(std::string name) override;
  void PostClose() override;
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

  std::ostream& out_;
  const Codec& codec_;
  std::deque<Posted> posted_;
  std::string main_title_;
  std::map<const MenuItemRec*, std::string> menu_text_;
  std::vector<std::unique_ptr<ConsoleControl>> controls_;
  ScriptAnswers answers_;
  // The dialogs open and the windows shown, with their titles.
  std::map<std::string, std::string, std::less<>> open_forms_;
  std::map<const MenuItemRec*, MenuItemState> menu_state_;
};

}  // namespace korset::tool
