// SPDX-License-Identifier: MIT
#include "platform/host_lines.h"

namespace korset {

// Builds the log lines as strings and prints nothing itself. Titles, captions, command lines and
// other free text go through QuoteText, so a line break inside them cannot split a log line. Names
// of dialogs, windows, controls and menu items go in bare, as do verdicts and notes. No state is
// shared, so the functions can be called in any order.
std::string QuoteText(std::string_view utf8) {
  std::string q = "\"";
  for (char c : utf8) {
    // The backslash is escaped too, so that a backslash followed by the letter n, which gives \\n,
    // stays distinct from a line feed, which gives \n. Bytes of multi-byte UTF-8 characters are
    // all 0x80 or above, so they match no case here and pass unchanged.
    if (c == '"' || c == '\\')
      q += std::string("\\") + c;
    else if (c == '\n')
      q += "\\n";
    else if (c == '\t')
      q += "\\t";
    else if (c == '\r')
      q += "\\r";
    else
      q += c;
  }
  return q + '"';
}

std::string MessageBoxLine(MessageIcon icon, std::string_view caption, std::string_view text) {
  // The caption comes before the text, the reverse of Host::ShowMessageBox; both are string views,
  // so swapped arguments would still compile.
  return std::string("message box ") + MessageIconName(icon) + " " + QuoteText(caption) + " " +
         QuoteText(text);
}

std::string NotSavedBoxLine(std::string_view text) {
  return MessageBoxLine(MessageIcon::Exclamation, kNotSavedBoxCaption, text);
}

std::string OpenDialogLine(std::string_view name) {
  return "open dialog " + std::string(name);
}

std::string CloseDialogLine(std::string_view name) {
  return "close dialog " + std::string(name);
}

std::string MainTitleLine(std::string_view title) {
  return "title " + QuoteText(title);
}

std::string ShowWindowLine(std::string_view name, bool show) {
  return (show ? "show window " : "hide window ") + std::string(name);
}

std::string MenuTextLine(std::string_view item, std::string_view text) {
  return "menu text " + std::string(item) + " " + QuoteText(text);
}

std::string MenuStateLine(std::string_view item, MenuItemState state) {
  const char* name = state == MenuItemState::Checked  ? "checked"
                     : state == MenuItemState::Grayed ? "grayed"
                                                      : "enabled";
  return "menu state " + std::string(item) + " " + name;
}

std::string PlayWaveLine(const std::filesystem::path& file, bool loop) {
  return "play wave " + file.filename().string() + (loop ? " loop" : "");
}

std::string RunProgramLine(std::string_view command_line) {
  return "run program " + QuoteText(command_line);
}

std::string OutsideFileLine(FileAccess access, const std::filesystem::path& file,
                            std::string_view verdict) {
  // The whole path is kept here, unlike in the wave and rich text lines, which hold the file name
  // alone and so do not vary with the folder.
  return std::string("outside file ") + FileAccessName(access) + " " + QuoteText(file.string()) +
         " -> " + std::string(verdict);
}

std::string FileDialogLine(FileDialog kind, std::string_view title, std::string_view initial_name,
                           std::string_view note) {
  std::string line = kind == FileDialog::Open ? "open file dialog " : "save file dialog ";
  line += QuoteText(title);
  // An empty name drops the word "proposing" as well, not just the quotes.
  if (!initial_name.empty()) line += " proposing " + QuoteText(initial_name);
  return line + " -> " + std::string(note);
}

std::string PrinterDialogLine(std::string_view document_name, std::string_view note) {
  return "printer dialog " + QuoteText(document_name) + " -> " + std::string(note);
}

std::string PageBoxLine(std::string_view kind, std::initializer_list<std::string_view> texts,
                        std::string_view note) {
  std::string line = "page box " + std::string(kind);
  // Each text has its own quotes, so an empty one still shows as ""; with no texts the arrow
  // follows the kind directly.
  for (std::string_view text : texts) line += " " + QuoteText(text);
  return line + " -> " + std::string(note);
}

std::string BrowseLine(std::string_view control, BrowserCommand command, std::string_view address) {
  std::string line = "browse " + std::string(control) + " " + BrowserCommandName(command);
  // An address passed with another command is left out of the line.
  if (command == BrowserCommand::Navigate) line += " " + QuoteText(address);
  return line;
}

std::string RichTextLine(std::string_view control, const std::filesystem::path& file) {
  return "rich text " + std::string(control) + " " + file.filename().string();
}

}  // namespace korset
