// SPDX-License-Identifier: MIT
#include "actions/control_ops.h"

#include <algorithm>

#include "actions/edit_rules.h"
#include "appfile/control_kinds.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"
#include "state/item_rules.h"

namespace korset {
namespace {

ControlRec* Find(Player& p, std::string_view t) {
  return p.names().First(p.app().controls, t);
}

ControlWindow* WindowOf(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  return c ? c->window : nullptr;
}

// The first control of that name that is not transparent: a push button
// with a picture face keeps its file name in `content`.
ControlRec* FindOpaque(Player& p, std::string_view t) {
  return p.names().FirstWhere(p.app().controls, t,
                              [](const ControlRec& c) { return c.transparent == 0; });
}

// A formatted amount ("$    3.14") becomes the bare number.
std::string ValueForEdit(Player& p, std::string_view s) {
  // GetValue leaves both the text and its kind in p.values(), so the two are taken together before
  // anything else reads a value.
  GetValue(p, s);
  std::string text = p.values().scratch;
  ValueKind kind = p.values().kind;
  // Only numeric kinds are stripped; a text value such as "A $ B" keeps its dollar sign and
  // spaces.
  if (kind == ValueKind::Integer || kind == ValueKind::Number)
    std::erase_if(text, [](char c) { return c == '$' || c == ' '; });
  return text;
}

void StoreIndex(Player& p, int index) {
  // The index travels through the scratch text, so whatever the caller had there is lost.
  p.SetScratch(std::to_string(index));
  SetValue(p, kListBoxIndex);
}

bool HasItem(const ItemTarget& items, std::string_view text) {
  std::string item;
  for (int i = 0, n = items.Count(); i < n; ++i) {
    if (!items.ReadItem(i, item)) continue;
    // An item longer than a value may be is compared by its first kMaxValueText bytes, the same
    // cut for each item.
    if (item.size() > kMaxValueText) item.resize(kMaxValueText);
    if (item == text) return true;
  }
  return false;
}

// The value of S to add as an item, or nothing when it is empty or (with
// duplicates refused) already there.
bool ItemToAdd(Player& p, const ControlRec& c, const ItemTarget& items, std::string_view s,
               std::string& text) {
  GetValue(p, s);
  text = p.values().scratch;
  if (text.empty()) return false;
  return !(RefusesDuplicates(c) && HasItem(items, text));
}

ItemTarget Items(Player& p, std::string_view t, ControlKind kind) {
  return ItemTarget(Find(p, t), kind, p.codec());
}

// A control of another kind "selects" item 0 and writes no text: the
// variable receives whatever the scratch text held.
void GetSelected(Player& p, std::string_view t, std::string_view s, ControlKind kind) {
  ItemTarget items = Items(p, t, kind);
  if (!items.HasWindow()) return;
  int index = items.Selected();
  // With nothing selected, neither the variable nor the list-box index changes.
  if (index < 0) return;
  std::string text = p.values().scratch;
  items.ReadItem(index, text);
  p.SetScratch(text);
  SetValue(p, s);
  // The index goes last: StoreIndex overwrites the scratch text, which SetValue above still needed
  // for the item.
  if (kind == ControlKind::ListBox) StoreIndex(p, index);
}

// Without an integer variable named S the selection is left alone, rather
// than set from whatever integer happened to be read last.
void SelectFromIntVar(Player& p, std::string_view t, std::string_view s, ControlKind kind) {
  ItemTarget items = Items(p, t, kind);
  std::string text;
  // The variable is read first, so the read happens even when the control has no window.
  if (ReadIntVar(p, s, text) && items.HasWindow()) items.Select(p.values().last_integer);
}

void Count(Player& p, std::string_view t, std::string_view s, ControlKind kind) {
  ItemTarget items = Items(p, t, kind);
  if (!items.HasWindow()) return;
  // A control of another kind counts as 0 items, and that 0 is stored; without a window the
  // variable keeps its value.
  p.values().last_integer = items.Count();
  StoreLastInteger(p, s);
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
  // The record is rebound before the window is looked at, so a control without a window keeps the
  // new name, cut to 23 bytes, and FirstText will read it from there.
  c->content.assign(s.substr(0, 23));
  GetValue(p, c->content);
  if (!c->window) return;
  c->window->SetText(p.values().scratch);
  // A transparent control lets what lies behind it show through, so that area is marked for
  // repainting before the parent is updated.
  if (c->transparent == 1) c->window->InvalidateBehind();
  c->window->UpdateParent();
}

void SetButtonCaption(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = FindOpaque(p, t);
  if (!c) return;
  c->content.assign(s.substr(0, 23));
  // The value is read even without a window, so the scratch text changes either way.
  GetValue(p, c->content);
  if (!c->window) return;
  c->window->SetText(p.values().scratch);
  c->window->UpdateParent();
}

void SetBlink(Player& p, std::string_view t, bool on) {
  // The blink flag is kept in the blue part of colour3; only the record changes here, with no
  // window call.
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
    p.names().ForEach<&ControlRec::back_name>(p.app().controls, group, [](ControlRec& other) {
      if (other.window) other.window->SetVisible(false);
    });
  }
  if (c->window) c->window->SetVisible(true);
}

void SetHoverHighlight(Player& p, std::string_view t, bool on) {
  if (ControlRec* c = Find(p, t)) SetHighlightsOnHover(*c, on);
}

void SetPointerCursor(Player& p, std::string_view t, bool on) {
  if (ControlRec* c = Find(p, t)) SetHandPointer(*c, on);
}

void SetTabStop(Player& p, std::string_view t, bool on) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  SetTabStopAtCreation(*c, on);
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
  // The mark is set before the click is posted, so the click finds the control already checked.
  w->SetCheckState(1);
  w->PostClick();
}

void Uncheck(Player& p, std::string_view t) {
  if (ControlWindow* w = WindowOf(p, t)) w->SetCheckState(0);
}

void StoreCheckState(Player& p, std::string_view t, std::string_view s) {
  ControlWindow* w = WindowOf(p, t);
  if (!w) return;
  // Any state other than 1 is stored as 0, so the variable only ever receives 0 or 1.
  p.values().last_integer = w->CheckState() == 1 ? 1 : 0;
  StoreLastInteger(p, s);
}

void StartAnimation(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  c->current_frame = c->first_frame;
  ControlRun& run = p.run_of(*c);
  run.animation_passes = 0;
  run.animation_stopped = false;
  if (c->window) c->window->Invalidate(false);
}

void StopAnimation(Player& p, std::string_view t) {
  ControlRec* c = Find(p, t);
  if (!c) return;
  c->current_frame = c->first_frame;
  p.run_of(*c).animation_stopped = true;
  if (c->window) c->window->Invalidate(false);
}

void ListAdd(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = Find(p, t);
  ItemTarget items = Items(p, t, ControlKind::ListBox);
  if (!items.HasWindow()) return;
  int selected = items.Selected();
  std::string text;
  // c cannot be null here: items comes from the same name, and without a record it would have no
  // window.
  if (!ItemToAdd(p, *c, items, s, text)) return;
  // The new item takes the selected item's place: with item 2 selected it becomes item 2 and the
  // old one moves to 3. Without a selection, Add chooses the place.
  if (selected < 0)
    items.Add(text);
  else
    items.Insert(selected, text);
}

void ListDeleteSelected(Player& p, std::string_view t) {
  ItemTarget items = Items(p, t, ControlKind::ListBox);
  if (!items.HasWindow()) return;
  int index = items.Selected();
  if (index < 0) return;
  items.Delete(index);
  // The next item has moved up into the freed index and becomes selected. Deleting item 2 of 3
  // leaves a count of 2, so nothing follows and the selection is cleared with -1.
  items.Select(index < items.Count() ? index : -1);
  // This is the index of the deleted item, stored even when the selection has just been cleared.
  StoreIndex(p, index);
}

void ListGetSelected(Player& p, std::string_view t, std::string_view s) {
  GetSelected(p, t, s, ControlKind::ListBox);
}
void ListSelect(Player& p, std::string_view t, std::string_view s) {
  SelectFromIntVar(p, t, s, ControlKind::ListBox);
}
void ListCount(Player& p, std::string_view t, std::string_view s) {
  Count(p, t, s, ControlKind::ListBox);
}
void ListClear(Player& p, std::string_view t) {
  Items(p, t, ControlKind::ListBox).Clear();
}

void ComboAdd(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = Find(p, t);
  ItemTarget items = Items(p, t, ControlKind::ComboBox);
  if (!items.HasWindow()) return;
  std::string text;
  // Unlike ListAdd, the selection plays no part: Add decides the place.
  if (ItemToAdd(p, *c, items, s, text)) items.Add(text);
}

void ComboDeleteSelected(Player& p, std::string_view t) {
  ItemTarget items = Items(p, t, ControlKind::ComboBox);
  if (!items.HasWindow()) return;
  int index = items.Selected();
  if (index < 0) return;
  items.Delete(index);
  // A combo box returns to its first item, not to the deleted one's neighbour, and no index is
  // stored.
  items.Select(items.Count() > 0 ? 0 : -1);
}

void ComboGetSelected(Player& p, std::string_view t, std::string_view s) {
  GetSelected(p, t, s, ControlKind::ComboBox);
}
void ComboSelect(Player& p, std::string_view t, std::string_view s) {
  SelectFromIntVar(p, t, s, ControlKind::ComboBox);
}
void ComboCount(Player& p, std::string_view t, std::string_view s) {
  Count(p, t, s, ControlKind::ComboBox);
}
void ComboClear(Player& p, std::string_view t) {
  Items(p, t, ControlKind::ComboBox).Clear();
}

void SetEditText(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = FindOpaque(p, t);
  if (!c) return;
  std::string text = ValueForEdit(p, s);
  if (c->window) c->window->SetText(text);
}

void TypeIntoEdit(Player& p, std::string_view t, std::string_view s) {
  ControlRec* c = Find(p, t);
  ControlWindow* w = c ? c->window : nullptr;
  std::string text = ValueForEdit(p, s);
  if (!w || text.empty()) return;
  // Each character meets an edit's filter as if typed; other kinds have none.
  const std::string* allowed =
      c->kind == static_cast<std::int32_t>(ControlKind::Edit) ? EditAllowedChars(p, *c) : nullptr;
  for (char ch : text)
    if (EditFilterPasses(allowed, static_cast<unsigned char>(ch)))
      w->TypeChar(static_cast<unsigned char>(ch));
}

}  // namespace korset
