// SPDX-License-Identifier: MIT
#pragma once

// The list box (kind 5): items painted by the player, sorted placement,
// the click name on a double click or Enter, and the right-button event
// "NAME_RBTN" run at once.

#include <QListWidget>
#include <string>
#include <string_view>

#include "controls/control_base.h"
#include "forms/item_painter.h"

namespace korset {
class Codec;
}

namespace korset::ui {

/// Where a sorted control places `text` among `count` items read by
/// `item_at`: after every item that does not sort after it, in the
/// desktop's case-insensitive order.
template <typename ItemAt>
int SortedPlace(int count, std::string_view text, const Codec& codec, ItemAt item_at);
/// The desktop's order of sorted list items: case-insensitive collation;
/// 0 for texts that differ only in letter case.
int CompareItemTexts(std::string_view a, std::string_view b, const Codec& codec);

/// The row height of a list or combo box: `colour4` blue when positive,
/// else the height of its font.
int ItemHeightOf(const ControlRec& c, const QFont& font);

class ListBox : public QListWidget, public ControlBase {
 public:
  ListBox(Form& form, ControlRec& c);

  int ItemCount() const override { return count(); }
  std::string ItemText(int index) const override;
  int SelectedIndex() const override;
  void Select(int index) override;
  void AddItem(std::string_view text) override;
  void InsertItem(int index, std::string_view text) override;
  void DeleteItem(int index) override;
  void ClearItems() override;

  const ItemLook& look() const { return look_; }

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QListWidgetItem* MakeItem(std::string_view text) const;
  void RightButtonEvent();

  ItemLook look_;
};

template <typename ItemAt>
int SortedPlace(int count, std::string_view text, const Codec& codec, ItemAt item_at) {
  int low = 0;
  int high = count;
  while (low < high) {
    int mid = low + (high - low) / 2;
    if (CompareItemTexts(text, item_at(mid), codec) < 0)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

}  // namespace korset::ui
