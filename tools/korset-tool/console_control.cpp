// SPDX-License-Identifier: MIT
#include "console_control.h"

namespace korset::tool {

// Only "\r\n" separates lines; a lone "\n" stays inside its line. There is always at least one
// line: empty text gives one empty line, and "a\r\n" gives "a" and "".
std::vector<std::string> ConsoleControl::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text_.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text_.substr(start));
      return lines;
    }
    lines.push_back(text_.substr(start, end - start));
    start = end + 2;
  }
}

std::string ConsoleControl::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void ConsoleControl::Select(int index) {
  // Any index out of range clears the selection, which -1 stands for.
  selected_ = index >= 0 && index < ItemCount() ? index : -1;
}

void ConsoleControl::InsertItem(int index, std::string_view text) {
  InsertItems(index, ItemLines{text});
}

void ConsoleControl::InsertItems(int index, const ItemLines& lines) {
  if (index == -1) index = ItemCount();
  if (index < 0 || index > ItemCount()) return;
  const std::vector<std::string> texts = lines.ToStrings();
  items_.insert(items_.begin() + index, texts.begin(), texts.end());
  // Keeps the same item selected: with item 2 selected, inserting three at 1 moves the selection
  // to 5. No selection (-1) stays below every valid index.
  if (selected_ >= index) selected_ += static_cast<int>(texts.size());
}

void ConsoleControl::DeleteItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  items_.erase(items_.begin() + index);
  // Deleting the selected item selects no neighbour.
  if (selected_ == index)
    selected_ = -1;
  else if (selected_ > index)
    --selected_;
}

void ConsoleControl::ClearItems() {
  items_.clear();
  selected_ = -1;
}

}  // namespace korset::tool
