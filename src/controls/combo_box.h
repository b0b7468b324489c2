// SPDX-License-Identifier: MIT
#pragma once

// The combo box (kind 6): a drop-down list whose items and selection field
// the player paints, and a right button that clears the
// selection. Its window is as high as its selection field; the designed
// height is the height of the field and the dropped list together.

#include <QComboBox>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_base.h"
#include "controls/item_list_model.h"
#include "look/item_painter.h"

namespace korset::ui {

class ComboBox : public QComboBox, public ControlBase {
 public:
  ComboBox(ControlSurface& form, ControlRec& c);

  /// The selected item's text: a drop-down list has no text of its own.
  std::string Text() const override;
  /// A drop-down list has no text to set.
  void SetText(std::string_view) override {}
  int ItemCount() const override { return count(); }
  std::string ItemText(int index) const override;
  int SelectedIndex() const override { return currentIndex(); }
  void Select(int index) override;
  void InsertItem(int index, std::string_view text) override;
  void InsertItems(int index, const ItemLines& texts) override;
  void DeleteItem(int index) override;
  void ClearItems() override;
  /// Drops the list, making it on the first drop.
  void showPopup() override;

  const ItemLook& look() const { return look_; }
  /// Whether the combo box has the keyboard focus (its dropped list counts).
  bool HasKeyboardFocus() const;
  /// The height of the selection field, edges included.
  int FieldHeight() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  bool popup_ready_ = false;
  void FitHeight();
  ItemListModel* items_;
  ItemLook look_;
  int dropped_height_ = 0;  ///< the designed height: field and dropped list
};

}  // namespace korset::ui
