// SPDX-License-Identifier: MIT
#include "platform/memory_control_window.h"

namespace korset {

void MemoryControlWindow::SetText(std::string_view t) {
  calls.push_back("set_text " + std::string(t));
  text = t;
}

void MemoryControlWindow::SetEnabled(bool e) {
  calls.push_back(e ? "enable" : "disable");
  enabled = e;
}

void MemoryControlWindow::SetVisible(bool v) {
  calls.push_back(v ? "show" : "hide");
  visible = v;
}

void MemoryControlWindow::Focus() {
  calls.push_back("focus");
  ++focus_count;
}

void MemoryControlWindow::SetTabStop(bool t) {
  calls.push_back(t ? "tab_stop on" : "tab_stop off");
  tab_stop = t;
}

void MemoryControlWindow::PostClick() {
  calls.push_back("post_click");
  ++clicks;
}

void MemoryControlWindow::SetCheckState(int state) {
  calls.push_back("set_check " + std::to_string(state));
  check_state = state;
}

void MemoryControlWindow::TypeChar(unsigned char c) {
  calls.push_back(std::string("type ") + static_cast<char>(c));
  typed.push_back(static_cast<char>(c));
  text.push_back(static_cast<char>(c));
}

std::vector<std::string> MemoryControlWindow::Lines() const {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(text[i]);
  }
  return lines;
}

void MemoryControlWindow::Invalidate(bool erase) {
  calls.push_back(erase ? "invalidate erase" : "invalidate");
  ++(erase ? erase_invalidations : no_erase_invalidations);
}

void MemoryControlWindow::InvalidateBehind() {
  calls.push_back("invalidate_behind");
  ++behind_invalidations;
}

void MemoryControlWindow::UpdateParent() {
  calls.push_back("update_parent");
  ++parent_updates;
}

std::string MemoryControlWindow::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items[static_cast<std::size_t>(index)];
}

void MemoryControlWindow::Select(int index) {
  calls.push_back("select " + std::to_string(index));
  selected = index >= 0 && index < ItemCount() ? index : -1;
}

void MemoryControlWindow::InsertItem(int index, std::string_view t) {
  calls.push_back("insert " + std::to_string(index) + " " + std::string(t));
  if (index == -1) index = ItemCount();
  if (index < 0 || index > ItemCount()) return;
  items.insert(items.begin() + index, std::string(t));
  if (selected >= index) ++selected;
}

void MemoryControlWindow::InsertItems(int index, const ItemLines& lines) {
  calls.push_back("insert " + std::to_string(index) + " x" + std::to_string(lines.size()));
  if (index == -1) index = ItemCount();
  if (index < 0 || index > ItemCount()) return;
  const std::vector<std::string> texts = lines.ToStrings();
  items.insert(items.begin() + index, texts.begin(), texts.end());
  if (selected >= index) selected += static_cast<int>(texts.size());
}

void MemoryControlWindow::DeleteItem(int index) {
  calls.push_back("delete " + std::to_string(index));
  if (index < 0 || index >= ItemCount()) return;
  items.erase(items.begin() + index);
  if (selected == index)
    selected = -1;
  else if (selected > index)
    --selected;
}

void MemoryControlWindow::ClearItems() {
  calls.push_back("clear");
  items.clear();
  selected = -1;
}

}  // namespace korset
