// SPDX-License-Identifier: MIT
#include "appfile/named_values.h"

#include "appfile/value_format.h"
#include "platform/control_window.h"

namespace korset {
namespace {

// Every successful read leaves its text in the caller's buffer, the scratch
// text and the hint text.
void Deliver(Player& player, std::string text, ValueKind kind, std::string& out) {
  if (text.size() > kMaxValueText) text.resize(kMaxValueText);
  ValueState& v = player.values();
  v.hint = text;
  v.kind = kind;
  if (&out != &v.scratch) v.scratch = text;
  out = std::move(text);
}

template <class Flag>
bool AnyTextVar(const Application& app, std::string_view name, Flag flag) {
  for (const TextVarRec& v : app.text_vars)
    if (v.name == name && flag(v) != 0) return true;
  return false;
}

}  // namespace

std::string IntVarText(const IntVarRec& v) {
  return FormatInteger(v.value, v.width, v.zero_pad != 0);
}

std::string NumberVarText(const NumberVarRec& v) {
  return FormatNumber(v.value, v.currency ? "$ " : "", v.width, v.decimals, v.zero_pad != 0);
}

bool ReadStringVar(Player& player, std::string_view name, std::string& out) {
  const StringVarRec* v = FindByName(player.app().string_vars, name);
  if (!v) return false;
  Deliver(player, v->data, ValueKind::String, out);
  return true;
}

bool ReadTextVar(Player& player, std::string_view name, std::string& out) {
  const TextVarRec* v = FindByName(player.app().text_vars, name);
  if (!v) return false;
  Deliver(player, v->data, ValueKind::Text, out);
  return true;
}

bool ReadIntVar(Player& player, std::string_view name, std::string& out) {
  const IntVarRec* v = FindByName(player.app().int_vars, name);
  if (!v) return false;
  player.values().last_integer = v->value;
  Deliver(player, IntVarText(*v), ValueKind::Integer, out);
  return true;
}

bool ReadNumberVar(Player& player, std::string_view name, std::string& out) {
  const NumberVarRec* v = FindByName(player.app().number_vars, name);
  if (!v) return false;
  Deliver(player, NumberVarText(*v), ValueKind::Number, out);
  return true;
}

void GetValue(Player& player, std::string_view name) {
  std::string& scratch = player.values().scratch;
  // `name` may point into the scratch text, which is emptied first.
  std::string key(name);
  scratch.clear();
  ReadStringVar(player, key, scratch) || ReadTextVar(player, key, scratch) ||
      ReadIntVar(player, key, scratch) || ReadNumberVar(player, key, scratch);
}

bool WriteTextVar(Player& player, std::string_view name) {
  TextVarRec* v = FindByName(player.app().text_vars, name);
  if (!v) return false;
  const std::string& scratch = player.values().scratch;
  v->data = scratch.substr(0, static_cast<std::size_t>(std::max(v->capacity, 0)));
  std::string shown = v->data;  // the refresh may overwrite the scratch text
  RefreshBoundControls(player, v->name, shown);
  return true;
}

bool WriteIntVar(Player& player, std::string_view name) {
  IntVarRec* v = FindByName(player.app().int_vars, name);
  if (!v) return false;
  const std::string& s = player.values().scratch;
  v->value = ParseIntegerText(s.empty() ? "0" : s);
  return true;
}

bool WriteNumberVar(Player& player, std::string_view name) {
  NumberVarRec* v = FindByName(player.app().number_vars, name);
  if (!v) return false;
  const std::string& s = player.values().scratch;
  v->value = ParseNumberText(s.empty() ? "0" : s);
  return true;
}

void SetValue(Player& player, std::string_view name) {
  std::string key(name);
  WriteTextVar(player, key) || WriteIntVar(player, key) || WriteNumberVar(player, key);
}

bool StoreLastInteger(Player& player, std::string_view name) {
  IntVarRec* v = FindByName(player.app().int_vars, name);
  if (!v) return false;
  v->value = player.values().last_integer;
  return true;
}

const std::string* TooltipTextByName(const Application& app, std::string_view name) {
  const StringVarRec* v = FindByName(app.string_vars, name);
  return v ? &v->data : nullptr;
}

const std::string* AllowedCharsByName(const Application& app, std::string_view name) {
  return name.empty() ? nullptr : TooltipTextByName(app, name);
}

bool TextVarIsHint(const Application& app, std::string_view name) {
  return AnyTextVar(app, name, [](const TextVarRec& v) { return v.is_hint; });
}
bool TextVarIsTime(const Application& app, std::string_view name) {
  return AnyTextVar(app, name, [](const TextVarRec& v) { return v.is_time; });
}
bool IsDateField(const Application& app, std::string_view name) {
  return AnyTextVar(app, name, [](const TextVarRec& v) { return v.is_date; });
}

void RefreshBoundControls(Player& player, std::string_view name, std::string_view text) {
  for (ControlRec& c : player.app().controls) {
    if (c.content != name || !c.window) continue;
    c.window->SetText(text);
    if (c.transparent != 0)
      c.window->InvalidateBehind();
    else
      c.window->Invalidate(true);
    c.window->UpdateParent();
  }
}

bool ShowMessageBox(Player& player, WindowHandle owner, std::string_view name) {
  const MessageBoxRec* box = FindByName(player.app().message_boxes, name);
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
  player.host().ShowMessageBox(owner, text, caption, icon);
  return true;
}

}  // namespace korset
