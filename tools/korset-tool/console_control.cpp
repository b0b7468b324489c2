// SPDX-License-Identifier: MIT
#include "console_control.h"

#include <algorithm>

namespace korset::tool {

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
  selected_ = index >= 0 && index < ItemCount() ? index : -1;
}

void ConsoleControl::AddItem(std::string_view text) {
  auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), text) : items_.end();
  items_.insert(at, std::string(text));
}

void ConsoleControl::InsertItem(int index, std::string_view text) {
  if (index < 0 || index > ItemCount()) index = ItemCount();
  items_.insert(items_.begin() + index, std::string(text));
}

void ConsoleControl::DeleteItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  items_.erase(items_.begin() + index);
  if (selected_ >= ItemCount()) selected_ = -1;
}

void ConsoleControl::ClearItems() {
  items_.clear();
  selected_ = -1;
}

}  // namespace korset::tool
