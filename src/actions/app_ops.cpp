// SPDX-License-Identifier: MIT
#include "actions/app_ops.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "actions/dialog_rules.h"
#include "appfile/named_values.h"
#include "platform/safe_file.h"
#include "platform/text_case.h"
#include "state/ask_user.h"

namespace korset {

std::optional<TitledWindow> FindTitledWindow(Player& p, std::string_view t) {
  if (t == kMainWindow) return TitledWindow{TitledWindow::Kind::Main, nullptr, nullptr};
  if (const DialogRec* d = p.names().First(p.app().dialogs, t))
    return TitledWindow{TitledWindow::Kind::Dialog, d, nullptr};
  if (const WindowRec* w = p.names().First(p.app().windows, t))
    return TitledWindow{TitledWindow::Kind::Window, nullptr, w};
  return std::nullopt;
}

void SetWindowTitle(Player& p, std::string_view t, std::string_view s) {
  std::optional<TitledWindow> target = FindTitledWindow(p, t);
  // Leaves before GetValue, so an unknown name does not overwrite the scratch text.
  if (!target) return;
  GetValue(p, s);
  p.host().SetWindowTitle(*target, p.values().scratch);
}

void GetWindowTitle(Player& p, std::string_view t, std::string_view s) {
  std::optional<TitledWindow> target = FindTitledWindow(p, t);
  if (!target) return;
  std::optional<std::string> title = p.host().WindowTitle(*target);
  if (!title) return;  // not open: nothing to read
  p.SetScratch(*title);
  SetValue(p, s);
}

void ShowFormWindow(Player& p, std::string_view t, bool show) {
  if (const WindowRec* w = p.names().First(p.app().windows, t)) p.host().ShowFormWindow(*w, show);
}

bool OpenDialogByName(Player& p, WindowHandle owner, std::string_view t) {
  const DialogRec* d = p.names().First(p.app().dialogs, t);
  if (!d) return false;
  if (p.closed()) return true;
  const NestedLevel level(p.dialog_nesting(), p, t);
  if (level.entered()) AskDialog(p, *d, owner, DialogModeOf(*d) == DialogMode::Modal);
  return true;
}

bool CloseDialogByName(Player& p, std::string_view t) {
  const DialogRec* d = p.names().First(p.app().dialogs, t);
  if (!d) return false;
  p.host().CloseDialog(*d);
  return true;
}

void RunProgram(Player& p, std::string_view t) {
  GetValue(p, t);
  std::string command = p.values().scratch;
  if (!command.empty()) AskRunProgram(p, command);
}

std::optional<std::filesystem::path> DocumentOfCommand(const Player& p,
                                                       std::string_view command_line) {
  std::string_view name = command_line;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!name.empty() && blank(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank(name.back())) name.remove_suffix(1);
  // The size test keeps a lone quote from counting as both ends. `"a.exe" "b.txt"` also passes and
  // becomes `a.exe" "b.txt`, which the search for an inner quote then rejects.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
    name = name.substr(1, name.size() - 2);
  // A quote left inside means several words: a program with arguments.
  if (name.empty() || name.find('"') != std::string_view::npos) return std::nullopt;

  static constexpr std::array<std::string_view, 4> kDocumentEndings = {".txt", ".html", ".htm",
                                                                       ".pdf"};
  const bool document =
      std::any_of(kDocumentEndings.begin(), kDocumentEndings.end(), [&](std::string_view ending) {
        // Strictly longer, so a bare ".txt" is no document and the subtraction cannot wrap. For
        // "A.PDF", 5 > 4 and the last four characters match ".pdf" whatever their case.
        return name.size() > ending.size() &&
               EqualIgnoringCase(name.substr(name.size() - ending.size()), ending);
      });
  if (!document) return std::nullopt;
  std::optional<std::filesystem::path> path = p.AppFile(name);
  std::error_code error;
  // The overload with an error code does not throw; a file that cannot be examined counts as no
  // document.
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  return path;
}

void PlayWave(Player& p, std::string_view loop_flag, std::string_view file) {
  // A name outside the application directory names no sound to play, nor
  // does a pipe or a device, which would block the sound's reader; a missing
  // file is left to the sound service.
  std::optional<std::filesystem::path> path = p.AppFile(file);
  if (path && !IsNonRegularFile(*path)) p.host().PlayWave(*path, loop_flag == "Y");
}

void StopSound(Player& p) {
  p.host().StopSound();
}

bool ShowMessageBox(Player& player, WindowHandle owner, std::string_view name) {
  const MessageBoxRec* box = player.names().First(player.app().message_boxes, name);
  if (!box) return false;
  // Every list is tried, so a name in several lists takes the last one's value.
  auto read_all = [&](const std::string& var, std::string& into) {
    ReadStringVar(player, var, into);
    ReadTextVar(player, var, into);
    ReadIntVar(player, var, into);
    ReadNumberVar(player, var, into);
  };
  std::string caption;
  std::string text;
  read_all(box->caption_var, caption);
  read_all(box->text_var, text);
  if (caption.size() > kMaxCaption) caption.resize(kMaxCaption);
  MessageIcon icon =
      box->icon >= 1 && box->icon <= 4 ? static_cast<MessageIcon>(box->icon) : MessageIcon::None;
  AskMessageBox(player, owner, text, caption, icon);
  return true;
}

}  // namespace korset
