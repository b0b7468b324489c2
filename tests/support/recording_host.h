// SPDX-License-Identifier: MIT
#pragma once

// A Host for engine tests: every call becomes one readable line in `calls`,
// titles and menu texts come from maps the test fills, and the player's
// posted names and closes wait until the test runs the loop.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/print_plan.h"
#include "platform/host.h"
#include "state/player.h"

namespace korset::testing {

class RecordingHost : public Host {
 public:
  struct MessageBoxCall {
    WindowHandle owner = 0;
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
  };
  /// "MAIN_WINDOW", "dialog NAME" or "window NAME": the keys of `titles`.
  static std::string TitleKey(const TitledWindow& window);

  /// Turns the loop: the player's session runs what was posted, first in,
  /// first out; a posted close sets `closed` and stops. Stops after `limit`
  /// entries so that a jump to itself cannot hang a test. Returns how many
  /// entries were handled.
  int RunLoop(Player& player, int limit = 1000);

  // What the host saw and answers with; tests read and set these directly.
  std::vector<std::string> calls;
  std::vector<MessageBoxCall> message_boxes;
  /// Open windows' titles by TitleKey; a missing key is a window not open.
  std::map<std::string, std::string> titles;
  /// Menu item texts by item name; a missing name cannot be read.
  std::map<std::string, std::string> menu_texts;
  std::map<std::string, MenuItemState> menu_states;
  /// Answers of the file dialogs, first in, first out; none left: cancelled.
  std::deque<std::optional<std::string>> file_choices;
  WindowHandle focus = 0;
  /// The answer to every question about a file outside the application.
  bool allow_outside_files = false;
  /// What each print was asked to print, in order.
  std::vector<PrintRequest> prints;
  /// Set when the session asked for the main window's close.
  bool closed = false;
  /// Called from OpenDialog and ShowMessageBox after recording, so that a
  /// test can run nested actions the way a modal loop would.
  std::function<void(const DialogRec&, WindowHandle owner)> on_open_dialog;
  std::function<void(const MessageBoxCall&)> on_message_box;
  /// Called after every recorded line, for nested runs from any host call.
  std::function<void(const std::string& line)> on_call;

  // Host.
  void ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                      MessageIcon icon) override;
  void ShowErrorBox(int id) override;
  void ShowNotSavedBox(std::string_view text) override;
  WindowHandle FocusWindow() override { return focus; }
  void InvalidateFocusWindow() override;
  void OpenDialog(const DialogRec& dialog, WindowHandle owner) override;
  void CloseDialog(const DialogRec& dialog) override;
  std::optional<std::string> WindowTitle(const TitledWindow& window) override;
  void SetWindowTitle(const TitledWindow& window, std::string_view title) override;
  void ShowFormWindow(const WindowRec& window, bool show) override;
  void WakeLater() override;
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
  void Record(std::string line);
};

}  // namespace korset::testing
