// SPDX-License-Identifier: MIT
#pragma once

// The window primitives that the control operations need of a live control.
// Each front-end control implements them; the operations' own rules (which
// record, duplicates, "$" removal, indexes) stay in the engine.

#include <string>
#include <string_view>
#include <vector>

#include "platform/item_lines.h"

namespace korset {

class ControlWindow {
 public:
  virtual ~ControlWindow() = default;

  /// The window text (code-page bytes).
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;

  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Focus() = 0;
  virtual bool HasTabStop() const = 0;
  virtual void SetTabStop(bool tab_stop) = 0;

  /// Queues the end of a click, handled after the current run like any
  /// posted message.
  virtual void PostClick() = 0;
  /// 0 unchecked, 1 checked, 2 indeterminate.
  virtual int CheckState() const = 0;
  virtual void SetCheckState(int state) = 0;
  /// One typed character, through the control's own input rules (an edit's
  /// allowed-characters filter is the engine's, applied before).
  virtual void TypeChar(unsigned char c) = 0;

  /// The lines of a multi-line control as it shows them (a wrapped line
  /// counts as lines of its own); a single-line control has one.
  virtual std::vector<std::string> Lines() const = 0;

  /// Repaints the whole control, erasing its background first or not.
  virtual void Invalidate(bool erase) = 0;
  /// Repaints the part of the parent form behind the control, without
  /// erasing (transparent controls), then nothing else.
  virtual void InvalidateBehind() = 0;
  /// Brings the parent form's pending repaints up to date now.
  virtual void UpdateParent() = 0;

  // Items of list boxes and combo boxes. Indexes are 0-based; -1 is none.
  // These are bare storage: where an item goes in a sorted control, and what
  // a control of another kind answers, are the engine's rules (item_rules.h).
  // Inserting or deleting before the selected item moves the selection with
  // it; deleting the selected item leaves nothing selected.

  /// The number of items; 0 for a control without items, never negative.
  virtual int ItemCount() const = 0;
  /// The item's text; empty for an index out of range.
  virtual std::string ItemText(int index) const = 0;
  virtual int SelectedIndex() const = 0;
  /// Selects `index`; -1 or an index out of range clears the selection.
  virtual void Select(int index) = 0;
  /// Inserts before `index`; -1 appends, and a place past the end inserts nothing.
  virtual void InsertItem(int index, std::string_view text) = 0;
  /// Inserts all of `texts` in their order before `index`, in one step (a
  /// control filled from a file gets its lines at once), with InsertItem's
  /// rules for `index`.
  virtual void InsertItems(int index, const ItemLines& texts) = 0;
  virtual void DeleteItem(int index) = 0;
  virtual void ClearItems() = 0;
};

}  // namespace korset
