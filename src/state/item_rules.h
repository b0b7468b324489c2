// SPDX-License-Identifier: MIT
#pragma once

// The rules of list-box and combo-box items that no control restates: the
// order of a sorted control, and what a control answers to an item message
// meant for another kind.

#include <string>
#include <string_view>
#include <vector>

#include "appfile/control_kinds.h"
#include "appfile/records.h"
#include "platform/item_lines.h"

namespace korset {

class Codec;
class ControlWindow;

/// The desktop's order of sorted list items: case-insensitive collation;
/// 0 for texts that differ only in letter case.
int CompareItemTexts(std::string_view a, std::string_view b, const Codec& codec);

/// Where a sorted control places `text` among the items of `w`: after every
/// item that does not sort after it.
int SortedPlace(const ControlWindow& w, std::string_view text, const Codec& codec);

/// `texts` in the order a sorted control shows them after adding them one by
/// one: equal texts keep their order.
ItemLines SortedItems(const ItemLines& texts, const Codec& codec);

/// The items of control `c` as list or combo messages of `kind` reach them.
/// A control of another kind (or without a window) answers every message as
/// the desktop's default window procedure does: with 0, changing nothing.
/// So its count is 0 and its "selection" is item 0, whose text is never
/// written.
class ItemTarget {
 public:
  ItemTarget(ControlRec* c, ControlKind kind, const Codec& codec);

  /// Whether the control has a window at all (no window: no message is sent).
  bool HasWindow() const { return window_ != nullptr; }
  int Count() const;
  int Selected() const;
  /// Puts item `index`'s text into `out`; false, with `out` untouched, when
  /// there is no such item or the control is of another kind.
  bool ReadItem(int index, std::string& out) const;
  /// Appends, or places in order when the control sorts its items.
  void Add(std::string_view text);
  /// Adds every text as Add would, in one insertion.
  void AddAll(const ItemLines& texts);
  void Insert(int index, std::string_view text);
  void Delete(int index);
  void Select(int index);
  void Clear();

 private:
  ControlWindow* Live() const { return answers_ ? window_ : nullptr; }

  ControlWindow* window_ = nullptr;
  bool answers_ = false;
  bool sorted_ = false;
  const Codec& codec_;
};

/// The items of a list box (`ListBox`) or a combo box (`ComboBox`), whichever
/// `c` is; for other kinds an ItemTarget that answers 0.
ItemTarget ItemsOf(ControlRec* c, const Codec& codec);

}  // namespace korset
