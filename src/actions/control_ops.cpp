// SPDX-License-Identifier: MIT
#include "actions/control_ops.h"

#include <algorithm>

#include "appfile/named_values.h"
#include "platform/control_window.h"

namespace korset {
namespace {

ControlRec* Find(Player& p, std::string_view t) {
  return FindByName(p.app().controls, t);
}

ControlWindow* WindowOf(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  return c ? c->window : nullptr;
}

// The first control of that name that is not transparent: a push button
// with a picture face keeps its file name in `content`.
ControlRec* FindOpaque(Player& p, std::string_view t) {
  for (ControlRec& c : p.app().controls)
    if (c.name == t && c.transparent == 0) return &c;
  return nullptr;
}

// A formatted amount ("$    3.14") becomes the bare number.
std::string ValueForEdit(Player& p, std::string_view s) {
  GetValue(p, s);
  std::string text = p.values().scratch;
  ValueKind kind = p.values().kind;
  if (kind == ValueKind::Integer || kind == ValueKind::Number)
    std::erase_if(text, [](char c) { return c == '$' || c == ' '; });
  return text;
}

void StoreIndex(Player& p, int index) {
  p.SetScratch(std::to_string(index));
  SetValue(p, kListBoxIndex);
}

bool HasItem(const ControlWindow& w, std::string_view text) {
  for (int i = 0, n = w.ItemCount(); i < n; ++i) {
    std::string item = w.ItemText(i);
    if (item.size() > kMaxValueText) item.resize(kMaxValueText);
    if (item == text) return true;
  }
  return false;
}

// The value of S to add as an item, or nothing when it is empty or (with
// duplicates refused) already there.
bool ItemToAdd(Player& p, const ControlRec& c, std::string_view s, std::string& text) {
  GetValue(p, s);
  text = p.values().scratch;
  if (text.empty()) return false;
  return !(c.option2 == 1 && HasItem(*c.window, text));
}

void GetSelected(Player& p, std::string_view t, std::string_view s, bool store_index) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  int index = w->SelectedIndex();
  if (index < 0) return;
  p.SetScratch(w->ItemText(index));
  SetValue(p, s);
  if (store_index) StoreIndex(p, index);
}

// Without an integer variable named S the selection is left alone, rather
// than set from whatever integer happened to be read last.
void SelectFromIntVar(Player& p, std::string_view t, std::string_view s) {
  ControlWindow* w = WindowOf(p, t);
  std::string text;
  if (ReadIntVar(p, s, text) && w) w->Select(p.values().last_integer);
}

void Count(Player& p, std::string_view t, std::string_view s) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  p.values().last_integer = w->ItemCount();
  if (p.values().last_integer != -1) StoreLastInteger(p, s);
}

}  // namespace

void ClickControl(Player& p, std::string_view t) {
  if (ControlWindow* w = WindowOf(p, t)) w->PostClick();
}

void GetControlText(Player& p, std::string_view t, std::string_view s) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;  // no window: no text to read, and the variable is left alone
  p.SetScratch(w->Text());
  SetValue(p, s);
}

void ShowBoundValue(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  c->content.assign(s.substr(0, 23));
  GetValue(p, c->content);
  if (!c->window) return;
  c->window->SetText(p.values().scratch);
  if (c->transparent == 1) c->window->InvalidateBehind();
  c->window->UpdateParent();
}

void SetButtonCaption(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = FindOpaque(p, t);
  if (!c) return;
  c->content.assign(s.substr(0, 23));
  GetValue(p, c->content);
  if (!c->window) return;
  c->window->SetText(p.values().scratch);
  c->window->UpdateParent();
}

void SetBlink(Player& p, std::string_view t, bool on) {
  if (ControlRec* c = Find(p, t)) c->colour3.blue = on ? 1 : 0;
}

void EnableControl(Player& p, std::string_view t, bool enable, bool repaint) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  w->SetEnabled(enable);
  if (repaint) w->Invalidate(true);
}

void ShowControl(Player& p, std::string_view t, bool show) {
  if (ControlWindow* w = WindowOf(p, t)) w->SetVisible(show);
}

void ShowControlInGroup(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  const std::string group = c->back_name;
  if (!group.empty()) {
    for (ControlRec& other : p.app().controls)
      if (other.back_name == group && other.window) other.window->SetVisible(false);
  }
  if (c->window) c->window->SetVisible(true);
}

void SetHoverHighlight(Player& p, std::string_view t, bool on) {
  if (ControlRec* c = Find(p, t)) c->option3 = on ? 1 : 0;
}

void SetPointerCursor(Player& p, std::string_view t, bool on) {
  if (ControlRec* c = Find(p, t)) c->option4 = on ? 1 : 0;
}

void SetTabStop(Player& p, std::string_view t, bool on) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  c->option6 = on ? 0 : 1;
  if (c->window) c->window->SetTabStop(on);
}

void FocusControl(Player& p, std::string_view t) {
  if (ControlWindow* w = WindowOf(p, t)) w->Focus();
}

void SetControlEvent(Player& p, std::string_view t, std::string_view s) {
  if (ControlRec* c = Find(p, t)) c->click_name.assign(s.substr(0, 23));
}

void CheckAndClick(Player& p, std::string_view t) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  w->SetCheckState(1);
  w->PostClick();
}

void Uncheck(Player& p, std::string_view t) {
  if (ControlWindow* w = WindowOf(p, t)) w->SetCheckState(0);
}

void StoreCheckState(Player& p, std::string_view t, std::string_view s) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  p.values().last_integer = w->CheckState() == 1 ? 1 : 0;
  StoreLastInteger(p, s);
}

void StartAnimation(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  c->current_frame = c->first_frame;
  c->colour1.green = 0;  // passes done
  c->colour1.blue = 0;   // stopped
  if (c->window) c->window->Invalidate(false);
}

void StopAnimation(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  c->current_frame = c->first_frame;
  c->colour1.blue = 1;
  if (c->window) c->window->Invalidate(false);
}

void ListAdd(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = Find(p, t);
  if (!c || !c->window) return;
  int selected = c->window->SelectedIndex();
  std::string text;
  if (!ItemToAdd(p, *c, s, text)) return;
  if (selected < 0)
    c->window->AddItem(text);
  else
    c->window->InsertItem(selected, text);
}

void ListDeleteSelected(Player& p, std::string_view t) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  int index = w->SelectedIndex();
  if (index < 0) return;
  w->DeleteItem(index);
  w->Select(index < w->ItemCount() ? index : -1);
  StoreIndex(p, index);
}

void ListGetSelected(Player& p, std::string_view t, std::string_view s) {
  GetSelected(p, t, s, true);
}
void ListSelect(Player& p, std::string_view t, std::string_view s) {
  SelectFromIntVar(p, t, s);
}
void ListCount(Player& p, std::string_view t, std::string_view s) {
  Count(p, t, s);
}

void ListClear(Player& p, std::string_view t) {
  if (ControlWindow* w = WindowOf(p, t)) w->ClearItems();
}

void ComboAdd(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = Find(p, t);
  if (!c || !c->window) return;
  std::string text;
  if (ItemToAdd(p, *c, s, text)) c->window->AddItem(text);
}

void ComboDeleteSelected(Player& p, std::string_view t) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  int index = w->SelectedIndex();
  if (index < 0) return;
  w->DeleteItem(index);
  w->Select(w->ItemCount() > 0 ? 0 : -1);
}

void ComboGetSelected(Player& p, std::string_view t, std::string_view s) {
  GetSelected(p, t, s, false);
}
void ComboSelect(Player& p, std::string_view t, std::string_view s) {
  SelectFromIntVar(p, t, s);
}
void ComboCount(Player& p, std::string_view t, std::string_view s) {
  Count(p, t, s);
}
void ComboClear(Player& p, std::string_view t) {
  ListClear(p, t);
}

void SetEditText(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = FindOpaque(p, t);
  if (!c) return;
  std::string text = ValueForEdit(p, s);
  if (c->window) c->window->SetText(text);
}

void TypeIntoEdit(Player& p, std::string_view t, std::string_view s) {
  ControlWindow* w = WindowOf(p, t);
  std::string text = ValueForEdit(p, s);
  if (!w || text.empty()) return;
  for (char ch : text) w->TypeChar(static_cast<unsigned char>(ch));
}

}  // namespace korset
