// SPDX-License-Identifier: MIT
#include "controls/item_list_model.h"

namespace korset::ui {

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
    return decode_(items_[static_cast<std::size_t>(index.row())]);
  return {};
}

bool ItemListModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  items_.Erase(static_cast<std::size_t>(row), static_cast<std::size_t>(count));
  endRemoveRows();
  return true;
}

std::string_view ItemListModel::Bytes(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return items_[static_cast<std::size_t>(row)];
}

void ItemListModel::Insert(int row, const ItemLines& texts) {
  if (texts.empty() || row < 0 || row > rowCount()) return;
  beginInsertRows(QModelIndex(), row, row + static_cast<int>(texts.size()) - 1);
  items_.Insert(static_cast<std::size_t>(row), texts);
  endInsertRows();
}

void ItemListModel::Clear() {
  if (items_.empty()) return;
  beginResetModel();
  items_.clear();
  endResetModel();
}

}  // namespace korset::ui
