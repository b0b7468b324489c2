// SPDX-License-Identifier: MIT
#pragma once

// The engine's calls that wait for the user. With a host that answers at
// once they are the host's calls. With a host that answers later
// (Host::AnswersLater), each opens a question (UserWaits): a box lets the
// action finish and the run wait before its next action; a question whose
// answer the action needs stops the run before the action, which runs again
// with the answer once it is given.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "state/player.h"

namespace korset {

void AskMessageBox(Player& p, WindowHandle owner, std::string_view text, std::string_view caption,
                   MessageIcon icon);
/// The error box of string-table text `id` over the focus window.
void AskErrorBox(Player& p, int id);
void AskNotSavedBox(Player& p, std::string_view text);
/// The chosen file (UTF-8), or nullopt when cancelled.
std::optional<std::string> AskFile(Player& p, FileDialog kind, WindowHandle owner,
                                   std::string_view title, std::string_view filter_description,
                                   std::string_view filter_pattern, std::string_view initial_name);
/// Whether the user lets the application read or write `file`.
bool AskOutsideFile(Player& p, const std::filesystem::path& file, FileAccess access);
/// Opens the dialog, or focuses it when it is open: a modal one (`modal`)
/// waits until it closes (its front end answers then).
void AskDialog(Player& p, const DialogRec& dialog, WindowHandle owner, bool modal);
/// Prints: the printer dialog, then the pages.
void AskPrint(Player& p, const ControlRec& control, const PrintRequest& request);
/// Starts a program, after the host's question if it asks one.
void AskRunProgram(Player& p, std::string_view command_line);

}  // namespace korset
