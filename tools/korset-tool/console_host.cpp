// SPDX-License-Identifier: MIT
#include "console_host.h"

#include <ostream>

#include "actions/app_ops.h"
#include "actions/click_rules.h"
#include "actions/menu_ops.h"
#include "actions/print_plan.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/named_values.h"
#include "appfile/records.h"
#include "platform/host_lines.h"
#include "platform/string_table.h"
#include "session/dialog_opening.h"
#include "session/form_controls.h"
#include "session/window_order.h"

namespace korset::tool {
namespace {}  // namespace

// Both menu maps are keyed by the address of the item's record, so the application's menu_items
// must stay in place while the host is in use. IsOpen reads player_ without a check and so needs
// this call first.
void ConsoleHost::Attach(Player& player) {
  player_ = &player;
  dialogs_.Attach(player);
  const Application& app = player.app();
  main_title_ = app.header.title;
  for (const MenuItemRec& item : app.menu_items) {
    menu_text_[&item] = MenuItemLabel(item);
    // An item has one state here, and checked is tested first: a record marked both checked and
    // grayed starts as Checked, and MenuItemGrayed then answers false for it.
    menu_state_[&item] = item.checked  ? MenuItemState::Checked
                         : item.grayed ? MenuItemState::Grayed
                                       : MenuItemState::Enabled;
  }
}

void ConsoleHost::OpenForm(Player& player, std::string_view form, std::string_view today) {
  struct Maker final : ControlMaker {
    Maker(ConsoleHost& h, Player& p) : host(h), player(p) {}
    bool MakeControlWindow(ControlRec& c) override {
      ControlRec* record = &c;
      Player* posted_to = &player;
      // The click handler captures plain pointers by value because the control outlives this
      // maker, which is gone when OpenForm returns.
      auto control = std::make_unique<ConsoleControl>(
          [posted_to, record] { posted_to->posted().PostClick(*record); });
      control->SetVisible(StartsVisible(c));
      // The record only borrows the control; controls_ owns it. The pointer has to be read before
      // the move below empties `control`. Closing a form clears this pointer and leaves the object
      // in controls_.
      c.window = control.get();
      host.controls_.push_back(std::move(control));
      return true;
    }
    ConsoleHost& host;
    Player& player;
  } maker(*this, player);
  CreateFormControls(player, form, maker, today);
}

void ConsoleHost::OpenMainWindow(Player& player, std::string_view today) {
  // Kept because windows and dialogs opened later create their controls with the same date.
  today_ = today;
  OpenForm(player, kMainWindow, today_);
  OpenWindowsOf(player, kMainWindow);
}

// OpenFormWindows works through the local opener, which answers from open_windows_ and records
// each window it opens there.
void ConsoleHost::OpenWindowsOf(Player& player, std::string_view form) {
  struct Opener final : WindowOpener {
    Opener(ConsoleHost& h, Player& p) : host(h), player(p) {}
    bool IsWindowOpen(const WindowRec& w) override { return host.open_windows_.count(&w) != 0; }
    void FocusWindow(const WindowRec&) override {}
    void OpenWindow(const WindowRec& w, bool) override {
      // Marked open before its controls are made, so IsWindowOpen already answers true while
      // OpenForm runs.
      host.open_windows_.insert(&w);
      // Drops a title set during an earlier opening, so WindowTitle falls back to the record's
      // title.
      host.titles_.erase(&w);
      host.OpenForm(player, w.name, host.today_);
    }
    ConsoleHost& host;
    Player& player;
  } opener(*this, player);
  OpenFormWindows(player.app(), form, opener);
}

// Works in recursion with CloseWindowsOf: that one calls back here for each window it closes,
// which clears the window's controls and goes on to the windows it owns.
void ConsoleHost::CloseForm(Player& player, std::string_view form) {
  for (ControlRec& c : player.app().controls)
    if (c.form_name == form) c.window = nullptr;
  CloseWindowsOf(player, form);
}

void ConsoleHost::CloseWindowsOf(Player& player, std::string_view form) {
  // Each window's own windows close with it.
  for (const WindowRec* w : WindowsClosingWith(player.app(), form, [this](const WindowRec& w) {
         return open_windows_.count(&w) != 0;
       })) {
    // Erased before the recursion, so the predicate above answers false for this window in the
    // nested calls and it is not closed again from there.
    open_windows_.erase(w);
    CloseForm(player, w->name);
  }
}

// Only the records let go of their windows; the control objects stay in controls_. Without an
// attached player there is nothing to clear.
void ConsoleHost::DestroyControls() {
  if (!player_) return;
  for (ControlRec& c : player_->app().controls) c.window = nullptr;
}

// titles_ may keep entries for these windows, but they are not read while the window is closed,
// since OpenTitled looks in open_windows_ first.
void ConsoleHost::DestroyWindows() {
  open_windows_.clear();
}

void ConsoleHost::DestroyDialogs() {
  if (player_) CloseEveryDialog(*player_);
}

bool ConsoleHost::RightClick(Player& player, std::string_view name) {
  ControlRec* c = FindByName(player.app().controls, name);
  if (!c || !c->window || c->kind != static_cast<std::int32_t>(ControlKind::ListBox)) return false;
  RightButtonOnList(player, *c);
  return true;
}

void ConsoleHost::PrintControls(const Player& player) const {
  for (const ControlRec& c : player.app().controls) {
    // The downcast relies on OpenForm, which stores a ConsoleControl in the record. A null window
    // means the control's form is not open, and the control is skipped.
    auto* control = static_cast<const ConsoleControl*>(c.window);
    if (!control) continue;
    out_ << "control " << Name(c.name) << " " << Quote(control->Text());
    // A kind without traits still gets its name, text and hidden or disabled marks, but no items
    // or check mark.
    const ControlKindTraits* traits = TraitsOf(c.kind);
    if (traits && HoldsItems(*traits)) {
      out_ << " items [";
      for (std::size_t i = 0; i < control->items.size(); ++i)
        out_ << (i ? ", " : "") << Quote(control->items[i]);
      out_ << "] selected " << control->SelectedIndex();
    }
    // Only state 1 counts as checked; any other value prints as unchecked.
    if (traits && HoldsMark(*traits))
      out_ << (control->CheckState() == 1 ? " checked" : " unchecked");
    if (!control->visible) out_ << " hidden";
    if (!control->enabled) out_ << " disabled";
    out_ << "\n";
  }
}

std::string ConsoleHost::Quote(std::string_view text) const {
  return QuoteText(codec_.ToUtf8(text));
}

// nowhere_ has no stream buffer, so what is written to it is dropped. Callers still evaluate their
// arguments and update their state whichever stream they get.
std::ostream& ConsoleHost::Shown() {
  return players_lines_only_ ? nowhere_ : out_;
}

// The question's id is taken now, while the call is being made, because the answer is handed over
// only after it returns. When nothing is being asked, no answer is queued, so no stray one can
// reach a later question.
void ConsoleHost::AnswerLater(UserAnswer answer) {
  if (asking()) given_.push_back({asking(), std::move(answer)});
}

// Answers leave in the order they were queued. ConsoleLoop::Drain takes them one at a time and
// passes each to the session before it runs anything posted.
std::optional<ConsoleHost::GivenAnswer> ConsoleHost::TakeAnswer() {
  if (given_.empty()) return std::nullopt;
  GivenAnswer next = std::move(given_.front());
  given_.pop_front();
  return next;
}

void ConsoleHost::ShowMessageBox(WindowHandle, std::string_view text, std::string_view caption,
                                 MessageIcon icon) {
  out_ << MessageBoxLine(icon, codec_.ToUtf8(caption), codec_.ToUtf8(text)) << "\n";
  // The call returns at once without blocking; the default answer waits in given_ until the loop
  // takes it.
  AnswerLater({});
}

void ConsoleHost::ShowNotSavedBox(std::string_view text) {
  out_ << NotSavedBoxLine(text) << "\n";
  AnswerLater({});
}

void ConsoleHost::OpenDialog(const DialogRec& dialog, WindowHandle owner) {
  struct Opener final : DialogOpener {
    explicit Opener(ConsoleHost& h) : host(h) {}
    // Reached only through the call at the end of OpenDialog, which checks player_ first; that is
    // why it is dereferenced freely here.
    void OpenNewDialog(const DialogRec& d, DialogTemplate, DialogMode, WindowHandle from) override {
      host.out_ << OpenDialogLine(host.Name(d.name)) << "\n";
      // Made with its controls and windows, then opened; nobody waits on a
      // modal one, since nobody is there to act on it.
      ConsoleDialog& made = host.dialogs_.Add(*host.player_, d, from);
      host.titles_.erase(&d);
      host.OpenForm(*host.player_, d.name, host.today_);
      host.OpenWindowsOf(*host.player_, d.name);
      made.life().RunOnOpen();
    }
    ConsoleHost& host;
  } opener(*this);
  // The namespace is spelled out because plain OpenDialog would find this member function instead
  // of the free one.
  if (player_) korset::OpenDialog(*player_, dialog, owner, opener);
  AnswerLater({});
}

// The line is printed even when the dialog is not open; the close request goes only to one found
// in dialogs_.
void ConsoleHost::CloseDialog(const DialogRec& dialog) {
  out_ << CloseDialogLine(Name(dialog.name)) << "\n";
  if (ConsoleDialog* open = dialogs_.Of(dialog))
    open->life().RequestClose(DialogCloseRequest::Action);
}

// The record's address doubles as the key into titles_, and const void* lets dialogs and windows
// share that map. Main yields null because its title lives in main_title_, so callers handle that
// kind before they ask here.
const void* ConsoleHost::OpenTitled(const TitledWindow& window) {
  switch (window.kind) {
    case TitledWindow::Kind::Main:
      break;
    case TitledWindow::Kind::Dialog:
      if (window.dialog && dialogs_.Of(*window.dialog)) return window.dialog;
      break;
    case TitledWindow::Kind::Window:
      if (window.window && open_windows_.count(window.window)) return window.window;
      break;
  }
  return nullptr;
}

// A name can belong to both a dialog and a window: if the dialog is closed, the window of that
// name is still tried.
bool ConsoleHost::IsOpen(std::string_view name) {
  if (const DialogRec* d = FindByName(player_->app().dialogs, name))
    if (OpenTitled({TitledWindow::Kind::Dialog, d, nullptr})) return true;
  if (const WindowRec* w = FindByName(player_->app().windows, name))
    if (OpenTitled({TitledWindow::Kind::Window, nullptr, w})) return true;
  return false;
}

bool ConsoleHost::MenuItemChecked(const MenuItemRec& item) const {
  auto it = menu_state_.find(&item);
  return it != menu_state_.end() && it->second == MenuItemState::Checked;
}

// An item that is not in the map counts as neither grayed nor checked. As each item holds a single
// state, this and MenuItemChecked are never both true.
bool ConsoleHost::MenuItemGrayed(const MenuItemRec& item) const {
  auto it = menu_state_.find(&item);
  return it != menu_state_.end() && it->second == MenuItemState::Grayed;
}

// Returns nullopt for a dialog or window that is not open, even if its record has a title.
std::optional<std::string> ConsoleHost::WindowTitle(const TitledWindow& window) {
  if (window.kind == TitledWindow::Kind::Main) return main_title_;
  const void* open = OpenTitled(window);
  if (!open) return std::nullopt;
  auto it = titles_.find(open);
  if (it != titles_.end()) return it->second;
  // An open window's title is its record's until an action sets another.
  return window.kind == TitledWindow::Kind::Dialog ? window.dialog->title : window.window->title;
}

// A new title for a closed dialog or window is ignored. For an open one it is stored without
// output; only the main title prints a line.
void ConsoleHost::SetWindowTitle(const TitledWindow& window, std::string_view title) {
  if (window.kind == TitledWindow::Kind::Main) {
    main_title_ = title;
    Shown() << MainTitleLine(codec_.ToUtf8(title)) << "\n";
  } else if (const void* open = OpenTitled(window)) {
    titles_[open] = title;
  }
}

void ConsoleHost::ShowFormWindow(const WindowRec& window, bool show) {
  // A window that is not open has nothing to show or hide.
  if (!open_windows_.count(&window)) return;
  // Hiding leaves the window in open_windows_, so IsOpen still answers true for a hidden one.
  Shown() << ShowWindowLine(Name(window.name), show) << "\n";
}

void ConsoleHost::SetMenuItemText(const MenuItemRec& item, std::string_view text) {
  // Stored before printing, so MenuItemText returns the new text even when the line itself is
  // dropped.
  menu_text_[&item] = text;
  Shown() << MenuTextLine(Name(item.item_name), codec_.ToUtf8(text)) << "\n";
}

std::optional<std::string> ConsoleHost::MenuItemText(const MenuItemRec& item) {
  auto it = menu_text_.find(&item);
  if (it == menu_text_.end()) return std::nullopt;
  return it->second;
}

// The new state replaces the old one whole: graying a checked item also takes its check away.
void ConsoleHost::SetMenuItemState(const MenuItemRec& item, MenuItemState state) {
  menu_state_[&item] = state;
  Shown() << MenuStateLine(Name(item.item_name), state) << "\n";
}

void ConsoleHost::PlayWave(const std::filesystem::path& file, bool loop) {
  out_ << PlayWaveLine(file, loop) << "\n";
}

// The player logs no stop either: a close stops the sound whether or not one
// plays, and both front ends print the same lines.
void ConsoleHost::StopSound() {}

// Nothing is started; the command line is only printed, and the question is answered as if the
// user had dealt with it.
void ConsoleHost::RunProgram(std::string_view command_line) {
  out_ << RunProgramLine(codec_.ToUtf8(command_line)) << "\n";
  AnswerLater({});
}

// Nobody is there to allow it: the user's files stay untouched.
bool ConsoleHost::MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) {
  out_ << OutsideFileLine(access, file, "refused") << "\n";
  // The refusal goes both ways: queued for a run that waits for the user's answer, and returned to
  // the direct caller.
  AnswerLater({false, std::nullopt});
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
  std::optional<std::string> file;
  // With a script answer of a.txt, the queued answer is {true, a.txt} and a.txt is returned; with
  // none, it is {false, nullopt} and the caller gets nullopt.
  if (answer) file = answer->value;
  AnswerLater({file.has_value(), file});
  return file;
}

void ConsoleHost::LoadRichText(const ControlRec& control, const std::filesystem::path& file) {
  Shown() << RichTextLine(Name(control.name), file) << "\n";
}

// The printer dialog takes the script's answer as the player's does, so
// that the answers after it go to the same dialogs; with no printer and no
// pages here, a print answered with a file writes none.
void ConsoleHost::Print(const ControlRec&, const PrintRequest& request) {
  std::string note;
  answers_.Take({ScriptAnswer::Kind::Print}, note);
  out_ << PrinterDialogLine(codec_.ToUtf8(request.document_name), note) << "\n";
  AnswerLater({});
}

// No page is opened: the command and its address become one line, which is dropped when only the
// player's lines are wanted.
void ConsoleHost::Browse(const ControlRec& control, BrowserCommand command,
                         std::string_view address) {
  Shown() << BrowseLine(Name(control.name), command, codec_.ToUtf8(address)) << "\n";
}

}  // namespace korset::tool
