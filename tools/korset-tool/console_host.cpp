// SPDX-License-Identifier: MIT
#include "console_host.h"

#include <ostream>

#include "actions/click_rules.h"
#include "actions/control_creation.h"
#include "actions/menu_ops.h"
#include "actions/print_plan.h"
#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "appfile/records.h"
#include "platform/host_lines.h"
#include "platform/string_table.h"

namespace korset::tool {
namespace {}  // namespace

void ConsoleHost::Attach(const Application& app) {
  main_title_ = app.header.title;
  for (const MenuItemRec& item : app.menu_items) {
    menu_text_[&item] = MenuItemLabel(item);
    menu_state_[&item] = item.checked  ? MenuItemState::Checked
                         : item.grayed ? MenuItemState::Grayed
                                       : MenuItemState::Enabled;
  }
}

void ConsoleHost::OpenControls(Player& player, std::string_view today) {
  for (ControlRec& c : player.app().controls) {
    if (!ControlKindToName(c.kind)) continue;  // no window class
    ControlRec* record = &c;
    auto control = std::make_unique<ConsoleControl>([this, record] {
      posted_.push_back({false, record, {}});
    });
    if (std::optional<std::string> text = FirstText(player, c, today)) control->SetText(*text);
    control->SetVisible(c.visible != 0);
    c.window = control.get();
    GiveFirstContent(player, c);
    controls_.push_back(std::move(control));
  }
}

void ConsoleHost::HandleClick(Player& player, ControlRec& c) {
  ApplyClickToMarks(player, c);
  if (!c.click_name.empty()) posted_.push_back({false, nullptr, c.click_name});
}

bool ConsoleHost::RightClick(Player& player, std::string_view name) {
  ControlRec* c = FindByName(player.app().controls, name);
  if (!c || !c->window || c->kind != static_cast<std::int32_t>(ControlKind::ListBox)) return false;
  RightButtonOnList(player, *c);
  return true;
}

void ConsoleHost::PrintControls(const Player& player) const {
  for (const ControlRec& c : player.app().controls) {
    auto* control = static_cast<const ConsoleControl*>(c.window);
    if (!control) continue;
    out_ << "control " << Name(c.name) << " " << Quote(control->Text());
    auto kind = static_cast<ControlKind>(c.kind);
    if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox) {
      out_ << " items [";
      for (std::size_t i = 0; i < control->items.size(); ++i)
        out_ << (i ? ", " : "") << Quote(control->items[i]);
      out_ << "] selected " << control->SelectedIndex();
    }
    if (kind == ControlKind::CheckBox || kind == ControlKind::RadioButton)
      out_ << (control->CheckState() == 1 ? " checked" : " unchecked");
    if (!control->visible) out_ << " hidden";
    if (!control->enabled) out_ << " disabled";
    out_ << "\n";
  }
}

std::string ConsoleHost::Quote(std::string_view text) const {
  return QuoteText(codec_.ToUtf8(text));
}

void ConsoleHost::ShowMessageBox(WindowHandle, std::string_view text, std::string_view caption,
                                 MessageIcon icon) {
  out_ << MessageBoxLine(icon, codec_.ToUtf8(caption), codec_.ToUtf8(text)) << "\n";
}

void ConsoleHost::ShowNotSavedBox(std::string_view text) {
  out_ << "not saved \"" << text << "\"\n";
}

void ConsoleHost::OpenDialog(const DialogRec& dialog, WindowHandle) {
  open_forms_.emplace(dialog.name, dialog.title);
  out_ << "open dialog " << Name(dialog.name) << "\n";
}

void ConsoleHost::CloseDialog(const DialogRec& dialog) {
  open_forms_.erase(dialog.name);
  out_ << "close dialog " << Name(dialog.name) << "\n";
}

bool ConsoleHost::IsOpen(std::string_view name) const {
  return open_forms_.find(name) != open_forms_.end();
}

bool ConsoleHost::MenuItemChecked(const MenuItemRec& item) const {
  auto it = menu_state_.find(&item);
  return it != menu_state_.end() && it->second == MenuItemState::Checked;
}

bool ConsoleHost::MenuItemGrayed(const MenuItemRec& item) const {
  auto it = menu_state_.find(&item);
  return it != menu_state_.end() && it->second == MenuItemState::Grayed;
}

std::optional<std::string> ConsoleHost::WindowTitle(const TitledWindow& window) {
  if (window.kind == TitledWindow::Kind::Main) return main_title_;
  const std::string& name =
      window.kind == TitledWindow::Kind::Dialog ? window.dialog->name : window.window->name;
  auto it = open_forms_.find(name);
  if (it == open_forms_.end()) return std::nullopt;
  return it->second;
}

void ConsoleHost::SetWindowTitle(const TitledWindow& window, std::string_view title) {
  if (window.kind == TitledWindow::Kind::Main) {
    main_title_ = title;
  } else {
    const std::string& name =
        window.kind == TitledWindow::Kind::Dialog ? window.dialog->name : window.window->name;
    auto it = open_forms_.find(name);
    if (it == open_forms_.end()) return;
    it->second = title;
  }
  out_ << "title " << Quote(title) << "\n";
}

void ConsoleHost::ShowFormWindow(const WindowRec& window, bool show) {
  if (show)
    open_forms_.emplace(window.name, window.title);
  else
    open_forms_.erase(window.name);
  out_ << (show ? "show window " : "hide window ") << Name(window.name) << "\n";
}

void ConsoleHost::PostRunNameAtFocus(std::string name) {
  posted_.push_back({false, nullptr, std::move(name)});
}

void ConsoleHost::PostClose() {
  posted_.push_back({true, nullptr, {}});
}

void ConsoleHost::SetMenuItemText(const MenuItemRec& item, std::string_view text) {
  menu_text_[&item] = text;
  out_ << "menu text " << Name(item.item_name) << " " << Quote(text) << "\n";
}

std::optional<std::string> ConsoleHost::MenuItemText(const MenuItemRec& item) {
  auto it = menu_text_.find(&item);
  if (it == menu_text_.end()) return std::nullopt;
  return it->second;
}

void ConsoleHost::SetMenuItemState(const MenuItemRec& item, MenuItemState state) {
  menu_state_[&item] = state;
  const char* name = state == MenuItemState::Checked  ? "checked"
                     : state == MenuItemState::Grayed ? "grayed"
                                                      : "enabled";
  out_ << "menu state " << Name(item.item_name) << " " << name << "\n";
}

void ConsoleHost::PlayWave(const std::filesystem::path& file, bool loop) {
  out_ << PlayWaveLine(file, loop) << "\n";
}

void ConsoleHost::StopSound() {
  out_ << "stop sound\n";
}

void ConsoleHost::RunProgram(std::string_view command_line) {
  out_ << RunProgramLine(codec_.ToUtf8(command_line)) << "\n";
}

// Nobody is there to allow it: the user's files stay untouched.
bool ConsoleHost::MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) {
  out_ << OutsideFileLine(access, file, "refused") << "\n";
  return false;
}

// Nobody is there to pick a file: a script's answer picks it, else the
// dialog is cancelled.
std::optional<std::string> ConsoleHost::ChooseFile(FileDialog kind, WindowHandle,
                                                   std::string_view title, std::string_view,
                                                   std::string_view,
                                                   std::string_view initial_name) {
  std::string note;
  std::optional<ScriptAnswer> answer = answers_.Take({ScriptAnswer::Kind::File}, note);
  out_ << FileDialogLine(kind, codec_.ToUtf8(title), codec_.ToUtf8(initial_name), note) << "\n";
  if (!answer) return std::nullopt;
  return answer->value;
}

void ConsoleHost::LoadRichText(const ControlRec& control, const std::filesystem::path& file) {
  out_ << "rich text " << Name(control.name) << " " << file.filename().string() << "\n";
}

void ConsoleHost::Print(const ControlRec& control, const PrintRequest& request) {
  const char* what = request.source == PrintSource::Edit      ? "edit"
                     : request.source == PrintSource::ListBox ? "list"
                                                              : "rich text";
  out_ << "print " << what << " " << Name(control.name) << " " << Quote(request.document_name);
  if (request.source != PrintSource::RichEdit) out_ << " " << request.lines.size() << " lines";
  out_ << "\n";
}

void ConsoleHost::Browse(const ControlRec& control, BrowserCommand command,
                         std::string_view address) {
  out_ << "browse " << Name(control.name) << " " << BrowserCommandName(command);
  if (command == BrowserCommand::Navigate) out_ << " " << Quote(address);
  out_ << "\n";
}

}  // namespace korset::tool
