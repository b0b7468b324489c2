// SPDX-License-Identifier: MIT
#include "console_script_host.h"

#include "actions/app_ops.h"
#include "actions/click_rules.h"
#include "actions/edit_rules.h"
#include "actions/menu_ops.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "appfile/reserved_names.h"
#include "script/script_reference.h"
#include "session/dialog_life.h"
#include "session/dialog_opening.h"
#include "session/form_keys.h"
#include "state/player.h"

namespace korset::tool {
namespace {

// The words of the table that only the player plays.
bool PlayersOnly(std::string_view word, ScriptWord kind) {
  for (const ScriptCommandEntry& e : ScriptCommandTable()) {
    if (e.kind != kind || e.played_by != ScriptPlayedBy::Player) continue;
    std::string_view words = e.words;
    while (!words.empty()) {
      const std::size_t blank = words.find(' ');
      if (words.substr(0, blank) == word) return true;
      words = blank == std::string_view::npos ? std::string_view() : words.substr(blank + 1);
    }
  }
  return false;
}

std::string PlayersOnlyError(std::string_view what) {
  return std::string(what) +
         " needs a display: the player plays it (korset --headless --script), korset-tool run "
         "does not";
}

}  // namespace

ScriptError ConsoleScriptHost::Click(ControlRec& control, ScriptClick how) {
  auto& window = static_cast<ConsoleControl&>(*control.window);
  // A hidden or disabled control takes no click, nor one under a modal
  // dialog it opened.
  if (!window.visible || !window.enabled || !TakesInput(player_, control.form_name))
    return std::nullopt;
  // The pointer comes onto the control, and stays there.
  if (pointer_on_ != &control) {
    pointer_on_ = &control;
    PlayWave(player_, "N", EntrySoundOf(control));
  }
  if (how == ScriptClick::Right) {
    if (control.kind == static_cast<std::int32_t>(ControlKind::ListBox))
      RightButtonOnList(player_, control);
  } else {
    for (int i = 0; i < (how == ScriptClick::Double ? 2 : 1) && !loop_.closed(); ++i) {
      PlayWave(player_, "N", ClickSoundOf(control));
      window.PostClick();
      loop_.Drain();
    }
  }
  loop_.Drain();
  return std::nullopt;
}

ScriptError ConsoleScriptHost::Type(ControlRec& control, std::string_view text) {
  std::optional<std::string> bytes = player_.codec().FromUtf8(text);
  if (!bytes) return "the code page cannot write " + std::string(text);
  if (control.kind != static_cast<std::int32_t>(ControlKind::Edit) ||
      !TakesInput(player_, control.form_name))
    return std::nullopt;
  const std::string* allowed = EditAllowedChars(player_, control);
  for (char c : *bytes)
    if (EditFilterPasses(allowed, static_cast<unsigned char>(c)))
      control.window->TypeChar(static_cast<unsigned char>(c));
  loop_.Drain();
  return std::nullopt;
}

// The keys whose work is the form's (session/form_keys.h), in the dialog
// of the control, or the newest dialog, which has the focus. What a control
// does with a key is the player's.
ScriptError ConsoleScriptHost::Key(ControlRec* control, const ScriptKeyName& key) {
  if (control && !TakesInput(player_, control->form_name)) return std::nullopt;
  DialogLife* dialog =
      control ? player_.open_dialogs().Named(control->form_name) : player_.open_dialogs().Newest();
  const Accelerator accelerator{VirtualKeyOf(key), key.ctrl, key.shift, key.alt};
  const FormKey does = WhatFormKeyDoes(player_, accelerator, dialog != nullptr);
  switch (does.does) {
    case FormKey::Does::CloseDialog:
      dialog->RequestClose(DialogCloseRequest::Escape);
      loop_.Drain();
      return std::nullopt;
    case FormKey::Does::ChooseMenuItem:
      ChooseMenuItem(*does.item);
      return std::nullopt;
    case FormKey::Does::Nothing:
      break;
  }
  // Esc outside a dialog, and an accelerator while a modal dialog is open,
  // do nothing.
  if (IsFormKey(player_, accelerator)) return std::nullopt;
  return "korset-tool run plays Escape and the menu accelerators; key " + key.base +
         " in a control is the player's (korset --headless --script)";
}

void ConsoleScriptHost::ChooseMenuItem(const MenuItemRec& item) {
  // The menu is the main window's, which a modal dialog it opened blocks.
  if (host_.MenuItemGrayed(item) || !TakesInput(player_, kMainWindow)) return;
  RunMenuCommand(player_, kConsoleMainChild, item.command_id);
  loop_.Drain();
}

ScriptError ConsoleScriptHost::CloseForm(std::string_view form) {
  // The close box of the dialog, as the user would use it.
  if (DialogLife* dialog = player_.open_dialogs().Named(form)) {
    dialog->RequestClose(DialogCloseRequest::CloseBox);
    loop_.Drain();
    return std::nullopt;
  }
  if (host_.IsOpen(form)) return PlayersOnlyError("close " + player_.codec().ToUtf8(form));
  return std::nullopt;
}

void ConsoleScriptHost::CloseApplication() {
  player_.posted().PostClose();
  loop_.Drain();
}

void ConsoleScriptHost::Wait(int ms) {
  loop_.Wait(ms);
}

void ConsoleScriptHost::WaitUntil(int ms, const std::function<bool()>& done) {
  loop_.Wait(ms, done);
}

std::string ConsoleScriptHost::ControlText(const ControlRec& control) {
  return player_.codec().ToUtf8(control.window->Text());
}

// The console has no focus to show.
std::optional<ScriptControlState> ConsoleScriptHost::ControlState(const ControlRec& control) {
  const auto& window = static_cast<const ConsoleControl&>(*control.window);
  return ScriptControlState{window.visible, window.enabled, window.CheckState(), false};
}

std::optional<std::string> ConsoleScriptHost::Title(std::string_view form) {
  TitledWindow window;
  if (!form.empty()) {
    if (const DialogRec* d = FindByName(player_.app().dialogs, form)) {
      window = {TitledWindow::Kind::Dialog, d, nullptr};
    } else if (const WindowRec* w = FindByName(player_.app().windows, form)) {
      window = {TitledWindow::Kind::Window, nullptr, w};
    } else {
      return std::nullopt;
    }
  }
  return host_.WindowTitle(window);
}

ScriptMenuItem ConsoleScriptHost::MenuItemShown(const MenuItemRec& item) {
  return {host_.MenuItemText(item).value_or(""), host_.MenuItemChecked(item),
          !host_.MenuItemGrayed(item)};
}

bool ConsoleScriptHost::HasCommand(std::string_view word) const {
  return PlayersOnly(word, ScriptWord::Command);
}

ScriptError ConsoleScriptHost::RunCommand(const std::vector<std::string>& words) {
  return PlayersOnlyError(words[0]);
}

bool ConsoleScriptHost::HasSubject(std::string_view word) const {
  return PlayersOnly(word, ScriptWord::Subject);
}

ScriptError ConsoleScriptHost::ReadSubject(const std::vector<std::string>& words, ScriptSubject&) {
  return PlayersOnlyError(words[0] + " " + words[1]);
}

}  // namespace korset::tool
