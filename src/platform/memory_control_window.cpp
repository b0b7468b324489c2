// SPDX-License-Identifier: MIT
#include "platform/memory_control_window.h"

namespace korset {

// Imitates a control with plain fields: each changing operation logs a line through Call and then
// updates its field, while the const readers log nothing. The line holds the arguments as given,
// before an index is resolved or checked, so a call that changes nothing is logged too. The item
// methods change the items and the selected index together, so that the selection stays on the
// same item or becomes -1.
void MemoryControlWindow::SetText(std::string_view t) {
  Call("set_text " + std::string(t));
  text = t;
}

void MemoryControlWindow::SetEnabled(bool e) {
  Call(e ? "enable" : "disable");
  enabled = e;
}

void MemoryControlWindow::SetVisible(bool v) {
  Call(v ? "show" : "hide");
  visible = v;
}

void MemoryControlWindow::Focus() {
  Call("focus");
  ++focus_count;
}

void MemoryControlWindow::SetTabStop(bool t) {
  Call(t ? "tab_stop on" : "tab_stop off");
  tab_stop = t;
}

void MemoryControlWindow::PostClick() {
  Call("post_click");
  ++clicks;
}

void MemoryControlWindow::SetCheckState(int state) {
  Call("set_check " + std::to_string(state));
  check_state = state;
}

void MemoryControlWindow::TypeChar(unsigned char c) {
  Call(std::string("type ") + static_cast<char>(c));
  typed.push_back(static_cast<char>(c));
  text.push_back(static_cast<char>(c));
}

std::vector<std::string> MemoryControlWindow::Lines() const {
  // Starting with one line makes empty text count as one empty line. A final line feed also opens
  // an empty line: "a\r\nb\n" gives "a", "b" and "".
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a carriage return right before a line feed is skipped; a lone one stays in its line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(text[i]);
  }
  return lines;
}

void MemoryControlWindow::Invalidate(bool erase) {
  Call(erase ? "invalidate erase" : "invalidate");
  ++(erase ? erase_invalidations : no_erase_invalidations);
}

void MemoryControlWindow::InvalidateBehind() {
  Call("invalidate_behind");
  ++behind_invalidations;
}

void MemoryControlWindow::UpdateParent() {
  Call("update_parent");
  ++parent_updates;
}

std::string MemoryControlWindow::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items[static_cast<std::size_t>(index)];
}

void MemoryControlWindow::Select(int index) {
  Call("select " + std::to_string(index));
  selected = index >= 0 && index < ItemCount() ? index : -1;
}

void MemoryControlWindow::InsertItem(int index, std::string_view t) {
  Call("insert " + std::to_string(index) + " " + std::string(t));
  if (index == -1) index = ItemCount();
  if (index < 0 || index > ItemCount()) return;
  items.insert(items.begin() + index, std::string(t));
  // With item 2 selected, an insertion at 2 pushes it to 3, while one at 3 leaves it alone. No
  // selection is -1, below every index that gets here, so it stays -1.
  if (selected >= index) ++selected;
}

void MemoryControlWindow::InsertItems(int index, const ItemLines& lines) {
  Call("insert " + std::to_string(index) + " x" + std::to_string(lines.size()));
  if (index == -1) index = ItemCount();
  if (index < 0 || index > ItemCount()) return;
  const std::vector<std::string> texts = lines.ToStrings();
  items.insert(items.begin() + index, texts.begin(), texts.end());
  if (selected >= index) selected += static_cast<int>(texts.size());
}

void MemoryControlWindow::DeleteItem(int index) {
  Call("delete " + std::to_string(index));
  if (index < 0 || index >= ItemCount()) return;
  items.erase(items.begin() + index);
  // This compares with the index from before the deletion: with 3 selected, deleting 1 gives 2,
  // and deleting 3 gives -1 rather than selecting the item that moved up.
  if (selected == index)
    selected = -1;
  else if (selected > index)
    --selected;
}

void MemoryControlWindow::ClearItems() {
  Call("clear");
  items.clear();
  selected = -1;
}

}  // namespace korset
