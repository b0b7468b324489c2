// SPDX-License-Identifier: MIT
#pragma once

// The lines every host that logs (the headless player, korset-tool run)
// writes, in one format, so that the same run prints the same lines
// whichever host plays it, and a printed text can be pasted into a
// script's expect line.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace korset {

/// `utf8` in double quotes, with `"` `\` newline, return and tab escaped
/// as \" \\ \n \r \t (the escapes a script line reads).
std::string QuoteText(std::string_view utf8);

/// `message box ICON "CAPTION" "TEXT"` (texts in UTF-8).
std::string MessageBoxLine(MessageIcon icon, std::string_view caption, std::string_view text);

/// `message box exclamation "korset" "TEXT"`: the player's own box saying
/// that a file was not saved (TEXT in UTF-8).
std::string NotSavedBoxLine(std::string_view text);

/// `open dialog NAME`, `close dialog NAME`: an action opens or closes a
/// dialog (names in UTF-8).
std::string OpenDialogLine(std::string_view name);
std::string CloseDialogLine(std::string_view name);

/// `title "TITLE"`: an action sets the main window's title.
std::string MainTitleLine(std::string_view title);

/// `show window NAME` or `hide window NAME`.
std::string ShowWindowLine(std::string_view name, bool show);

/// `menu text ITEM "TEXT"`, `menu state ITEM enabled|grayed|checked`.
std::string MenuTextLine(std::string_view item, std::string_view text);
std::string MenuStateLine(std::string_view item, MenuItemState state);

/// `play wave NAME` (the file's name alone), with ` loop` when it loops.
std::string PlayWaveLine(const std::filesystem::path& file, bool loop);

/// `run program "COMMAND LINE"`: a host that logs starts nothing.
std::string RunProgramLine(std::string_view command_line);

/// `outside file ACCESS "FILE" -> VERDICT`.
std::string OutsideFileLine(FileAccess access, const std::filesystem::path& file,
                            std::string_view verdict);

/// `open file dialog "TITLE" -> NOTE` (or save), with `proposing "NAME"`
/// before the arrow when the dialog proposes a file name.
std::string FileDialogLine(FileDialog kind, std::string_view title, std::string_view initial_name,
                           std::string_view note);

/// `printer dialog "DOCUMENT" -> NOTE`: the printer dialog of a print,
/// and how the script answered it.
std::string PrinterDialogLine(std::string_view document_name, std::string_view note);

/// `page box KIND "TEXT"… -> NOTE`: a web page's box (`alert`, `confirm`,
/// `prompt`, `file`), its texts quoted, and how the script answered it.
std::string PageBoxLine(std::string_view kind, std::initializer_list<std::string_view> texts,
                        std::string_view note);

/// `browse CONTROL COMMAND`, with ` "ADDRESS"` for a navigation.
std::string BrowseLine(std::string_view control, BrowserCommand command, std::string_view address);

/// `rich text CONTROL FILE` (the file's name alone): a rich edit loads a file.
std::string RichTextLine(std::string_view control, const std::filesystem::path& file);

}  // namespace korset
