// SPDX-License-Identifier: MIT
#pragma once

// Everything the engine asks of the desktop. The Qt front end implements it;
// korset-tool run implements a console host; tests record the calls.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/string_table.h"

namespace korset {

struct ControlRec;
struct DialogRec;
struct MenuItemRec;
struct PrintRequest;
struct WindowRec;

/// A question put to the user by a host that answers later, or something
/// that waits for such questions (0: none).
using WaitId = std::uint64_t;

/// A window of the front end, opaque to the engine (0: none).
using WindowHandle = std::uintptr_t;

/// Message box icons, as the application file numbers them.
enum class MessageIcon { None = 0, Information = 1, Question = 2, Exclamation = 3, Error = 4 };

/// The icon's name in the lines of the hosts that print boxes.
constexpr const char* MessageIconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return "information";
    case MessageIcon::Question:
      return "question";
    case MessageIcon::Exclamation:
      return "exclamation";
    case MessageIcon::Error:
      return "error";
    case MessageIcon::None:
      break;
  }
  return "none";
}

/// A window with a title: the main window, a dialog or a window.
struct TitledWindow {
  enum class Kind { Main, Dialog, Window } kind = Kind::Main;
  const DialogRec* dialog = nullptr;  ///< for Kind::Dialog
  const WindowRec* window = nullptr;  ///< for Kind::Window
};

enum class MenuItemState { Enabled, Grayed, Checked };

/// The caption of the player's own box that a file was not saved.
inline constexpr std::string_view kNotSavedBoxCaption = "korset";

enum class BrowserCommand { Back, Forward, Home, Navigate, Refresh, Stop, Hide, Show, Print };

/// The command's name in the lines of the hosts that print browser calls.
constexpr const char* BrowserCommandName(BrowserCommand command) {
  switch (command) {
    case BrowserCommand::Back:
      return "back";
    case BrowserCommand::Forward:
      return "forward";
    case BrowserCommand::Home:
      return "home";
    case BrowserCommand::Navigate:
      return "navigate";
    case BrowserCommand::Refresh:
      return "refresh";
    case BrowserCommand::Stop:
      return "stop";
    case BrowserCommand::Hide:
      return "hide";
    case BrowserCommand::Show:
      return "show";
    case BrowserCommand::Print:
      return "print";
  }
  return "?";
}

enum class FileDialog { Open, Save };

/// What an application does with a file it names.
enum class FileAccess { Read, Write };

constexpr const char* FileAccessName(FileAccess access) {
  return access == FileAccess::Read ? "read" : "write";
}

/// What a print action prints.
enum class PrintSource { RichEdit, ListBox, Edit };

class Host {
 public:
  virtual ~Host() = default;

  /// Whether the calls that wait for the user (boxes, file choosers, the
  /// outside-file and program questions, the printer dialog) return before
  /// the user has answered, as on a page whose thread cannot wait. Such a
  /// host gives each answer later, to Session::Answer with the id that
  /// asking() held during the call; a return value of such a call means
  /// nothing.
  virtual bool AnswersLater() const { return false; }
  /// The question being put to this host now (0 outside such a call).
  WaitId asking() const { return asking_; }
  void set_asking(WaitId id) { asking_ = id; }

  // Boxes. Texts are code-page bytes; each call returns once the user has
  // answered (see AnswersLater).
  virtual void ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                              MessageIcon icon) = 0;
  /// The error box: string-table text `id`, caption "ERROR", as a message
  /// box with the exclamation icon over the focus window.
  virtual void ShowErrorBox(int id) {
    ShowMessageBox(FocusWindow(), StringTableText(id), kErrorBoxCaption, MessageIcon::Exclamation);
  }
  /// A box of the player's own (not of the application) saying that a file
  /// was not saved: caption kNotSavedBoxCaption, the exclamation icon, over
  /// the focus window; `text` is UTF-8.
  virtual void ShowNotSavedBox(std::string_view text) = 0;

  /// The window that has the keyboard focus.
  virtual WindowHandle FocusWindow() = 0;
  /// Repaints the window that has the focus, erasing first.
  virtual void InvalidateFocusWindow() = 0;

  // Dialogs and windows.
  /// Opens the dialog, or focuses it when it is open already. A host that
  /// answers later answers a modal dialog's question when it closes.
  virtual void OpenDialog(const DialogRec& dialog, WindowHandle owner) = 0;
  /// Closes an open dialog as an action does (even one the user may not close).
  virtual void CloseDialog(const DialogRec& dialog) = 0;
  /// The title of an open window; nullopt when it is not open.
  virtual std::optional<std::string> WindowTitle(const TitledWindow& window) = 0;
  /// Sets the title of an open window; does nothing when it is not open.
  virtual void SetWindowTitle(const TitledWindow& window, std::string_view title) = 0;
  /// Shows or hides an open window; does nothing when it is not open.
  virtual void ShowFormWindow(const WindowRec& window, bool show) = 0;

  // The message loop.
  /// Something was posted (Player::posted): the loop calls Session::RunPosted
  /// once for it, after the current event, in the order of the wakes.
  virtual void WakeLater() = 0;

  // Menus (items are addressed by record; the front end knows its command id).
  virtual void SetMenuItemText(const MenuItemRec& item, std::string_view text) = 0;
  virtual std::optional<std::string> MenuItemText(const MenuItemRec& item) = 0;
  virtual void SetMenuItemState(const MenuItemRec& item, MenuItemState state) = 0;

  // Sound and programs.
  /// Plays a wave file in the background, replacing any sound playing; a
  /// file that does not exist is the sound service's choice.
  virtual void PlayWave(const std::filesystem::path& file, bool loop) = 0;
  virtual void StopSound() = 0;
  /// Starts a command line as a shell would split it; failures are ignored.
  virtual void RunProgram(std::string_view command_line) = 0;

  /// Whether the application may read or write `file`, which is outside its
  /// directory: the user's answer, given now or kept from before.
  virtual bool MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) = 0;

  /// Lets the user pick an existing file; the chosen path (UTF-8), or
  /// nullopt when cancelled. `filter` is a description and a pattern.
  virtual std::optional<std::string> ChooseFile(FileDialog kind, WindowHandle owner,
                                                std::string_view title,
                                                std::string_view filter_description,
                                                std::string_view filter_pattern,
                                                std::string_view initial_name) = 0;

  // Controls whose work belongs to the front end.
  virtual void LoadRichText(const ControlRec& control, const std::filesystem::path& file) = 0;
  /// Prints what the engine planned for `control` (actions/print_plan.h):
  /// asks for a printer first, and a cancel prints nothing and says nothing.
  /// The application keeps running while the pages are made.
  virtual void Print(const ControlRec& control, const PrintRequest& request) = 0;
  virtual void Browse(const ControlRec& control, BrowserCommand command,
                      std::string_view address) = 0;

 private:
  WaitId asking_ = 0;
};

}  // namespace korset
