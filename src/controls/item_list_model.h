// SPDX-License-Identifier: MIT
#pragma once

// The items of a list or combo box as a Qt model: the application's bytes
// held in one block (ItemLines), each shown in its code page when a view
// asks for it, so that a list of millions of short items costs about its
// bytes, not a Qt object per item.

#include <QAbstractListModel>
#include <functional>
#include <string_view>

#include "platform/item_lines.h"

namespace korset::ui {

class ItemListModel : public QAbstractListModel {
 public:
  using Decode = std::function<QString(std::string_view)>;

  ItemListModel(Decode decode, QObject* parent)
      : QAbstractListModel(parent), decode_(std::move(decode)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  /// The bytes of item `row`; empty when there is none.
  std::string_view Bytes(int row) const;
  /// Puts `texts` before `row` in one insertion; `row` must be 0 to count.
  void Insert(int row, const ItemLines& texts);
  void Clear();

 private:
  Decode decode_;
  ItemLines items_;
};

}  // namespace korset::ui
