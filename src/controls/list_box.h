// SPDX-License-Identifier: MIT
#pragma once

// The list box (kind 5): items painted by the player, the click name on a
// double click or Enter, and the right button's event.

#include <QListView>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_base.h"
#include "controls/item_list_model.h"
#include "look/item_painter.h"

namespace korset::ui {

/// The row height of a list or combo box: `colour4` blue when positive,
/// else the height of its font.
int ItemHeightOf(const ControlRec& c, const QFont& font);

class ListBox : public QListView, public ControlBase {
 public:
  ListBox(ControlSurface& form, ControlRec& c);

  int ItemCount() const override { return items_->rowCount(); }
  std::string ItemText(int index) const override;
  int SelectedIndex() const override;
  void Select(int index) override;
  void InsertItem(int index, std::string_view text) override;
  void InsertItems(int index, const ItemLines& texts) override;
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
  ItemListModel* items_;
  ItemLook look_;
};

}  // namespace korset::ui
