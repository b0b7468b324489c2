// SPDX-License-Identifier: MIT
#pragma once

// Actions on the application as a whole: window titles, windows, dialogs,
// sounds and programs.

#include <filesystem>
#include <optional>
#include <string_view>

#include "appfile/reserved_names.h"
#include "state/player.h"

namespace korset {

/// The window a title action names: "MAIN_WINDOW", else a dialog, else a
/// window of that name (a dialog wins over a window of the same name).
std::optional<TitledWindow> FindTitledWindow(Player& p, std::string_view t);

void SetWindowTitle(Player& p, std::string_view t, std::string_view s);
void GetWindowTitle(Player& p, std::string_view t, std::string_view s);
/// Shows or hides the first window named `t` (not a dialog, not the main window).
void ShowFormWindow(Player& p, std::string_view t, bool show);
/// Opens the dialog named `t`, or focuses it when open; false without one.
/// Once the application has closed, or past kMaxDialogDepth dialogs opening
/// inside one another, the name still counts and nothing opens.
bool OpenDialogByName(Player& p, WindowHandle owner, std::string_view t);
/// Closes the dialog named `t`; false without one.
bool CloseDialogByName(Player& p, std::string_view t);
/// Starts the command line held by the value named `t`; an empty value
/// starts nothing.
void RunProgram(Player& p, std::string_view t);
/// The document of the application directory that a program command line
/// names in place of a program: a .txt, .html, .htm or .pdf file (one name,
/// in double quotes or not) found by the application's path rules. nullopt
/// when the command names a program.
std::optional<std::filesystem::path> DocumentOfCommand(const Player& p,
                                                       std::string_view command_line);
/// Plays the wave file `file` of the application directory; `loop_flag`
/// "Y" repeats it.
void PlayWave(Player& p, std::string_view loop_flag, std::string_view file);
void StopSound(Player& p);

/// Longest message box caption (a 256-byte buffer).
inline constexpr std::size_t kMaxCaption = 255;

/// Shows the message box named `name` over `owner`; false when there is none.
bool ShowMessageBox(Player& player, WindowHandle owner, std::string_view name);

}  // namespace korset
