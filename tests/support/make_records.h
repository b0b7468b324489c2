// SPDX-License-Identifier: MIT
#pragma once

// Short constructors for the records engine tests put into an Application.

#include <cstdint>
#include <string>

#include "appfile/control_kinds.h"
#include "appfile/records.h"

namespace korset::testing {

// Builds one record per call: each helper default-constructs the record, fills the fields its
// arguments stand for and returns it by value, so a field that is not assigned keeps the record's
// own default. Strings come in by value and are moved into place. The helpers share no state,
// touch no Application and check nothing, so a test can also build a record that is inconsistent
// on purpose.
inline StringVarRec MakeStringVar(std::string name, std::string data) {
  StringVarRec v;
  v.name = std::move(name);
  v.data = std::move(data);
  // Read from v.data, since data has already been moved from; "abc" gives 3, with no terminator
  // counted.
  v.size = static_cast<std::int32_t>(v.data.size());
  return v;
}

// The capacity is stored as given, without comparing it with the data, and the length field is
// left at its default.
inline TextVarRec MakeTextVar(std::string name, std::int32_t capacity, std::string data = {}) {
  TextVarRec v;
  v.name = std::move(name);
  v.capacity = capacity;
  v.data = std::move(data);
  return v;
}

inline IntVarRec MakeIntVar(std::string name, std::int32_t value, std::int32_t width = 0,
                            bool zero_pad = false) {
  IntVarRec v;
  v.name = std::move(name);
  v.value = value;
  v.width = width;
  v.zero_pad = zero_pad ? 1 : 0;
  return v;
}

inline NumberVarRec MakeNumberVar(std::string name, double value, std::int32_t width = 0,
                                  std::int32_t decimals = 2, bool currency = false,
                                  bool zero_pad = false) {
  NumberVarRec v;
  v.name = std::move(name);
  v.value = value;
  v.width = width;
  v.decimals = decimals;
  v.currency = currency ? 1 : 0;
  v.zero_pad = zero_pad ? 1 : 0;
  return v;
}

inline ActionRec MakeAction(std::string name, std::int32_t kind, std::string target = {},
                            std::string operand = {}, std::string text = {},
                            std::int32_t option = 0) {
  ActionRec a;
  a.name = std::move(name);
  a.kind = kind;
  a.target = std::move(target);
  a.operand = std::move(operand);
  a.text = std::move(text);
  a.option = option;
  return a;
}

// Kind, form and visibility stay at their defaults here; MakePlacedControl sets them.
inline ControlRec MakeControl(std::string name, std::string content = {}) {
  ControlRec c;
  c.name = std::move(name);
  c.content = std::move(content);
  return c;
}

/// A visible control of `kind` on form `form`, at `x`, `y` and of
/// `width` × `height`.
inline ControlRec MakePlacedControl(std::string name, ControlKind kind, std::string form, int x,
                                    int y, int width, int height) {
  ControlRec c;
  c.name = std::move(name);
  c.kind = static_cast<std::int32_t>(kind);
  c.form_name = std::move(form);
  c.visible = 1;
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  return c;
}

// The caption and text are names of variables, not the words to show.
inline MessageBoxRec MakeMessageBox(std::string name, std::string caption_var, std::string text_var,
                                    std::int32_t icon = 0) {
  MessageBoxRec m;
  m.name = std::move(name);
  m.caption_var = std::move(caption_var);
  m.text_var = std::move(text_var);
  m.icon = icon;
  return m;
}

inline DialogRec MakeDialog(std::string name) {
  DialogRec d;
  d.name = std::move(name);
  return d;
}

inline WindowRec MakeWindow(std::string name) {
  WindowRec w;
  w.name = std::move(name);
  return w;
}

// The item name and action come first so that text and popup can be defaulted; all four are
// strings, so a swapped pair still compiles.
inline MenuItemRec MakeMenuItem(std::string item_name, std::string action,
                                std::string text = "Item", std::string popup = "File") {
  MenuItemRec m;
  m.popup = std::move(popup);
  m.text = std::move(text);
  m.item_name = std::move(item_name);
  m.action = std::move(action);
  return m;
}

}  // namespace korset::testing
