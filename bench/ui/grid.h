// SPDX-License-Identifier: MIT
#pragma once

// The one layout every front-end benchmark uses, so that the player and the
// plain Qt programs place the same controls in the same cells: control i of
// n takes the i-th kind of the cycle and the i-th cell of a grid of
// kColumns columns.

#include <array>
#include <string>
#include <vector>

namespace korset::bench {

enum class Kind { Label, PushButton, Edit, CheckBox, ListBox, ComboBox, RadioButton };

/// The seven kinds of the mixed forms, in the order they repeat.
inline constexpr std::array<Kind, 7> kMixedKinds = {
    Kind::Label,   Kind::PushButton, Kind::Edit,       Kind::CheckBox,
    Kind::ListBox, Kind::ComboBox,   Kind::RadioButton};
/// The three kinds of the simplest Qt program.
inline constexpr std::array<Kind, 3> kSimpleKinds = {Kind::Label, Kind::PushButton, Kind::Edit};

inline constexpr int kColumns = 10;
inline constexpr int kCellWidth = 130;
inline constexpr int kCellHeight = 70;
inline constexpr int kControlWidth = 120;
inline constexpr int kControlHeight = 24;
/// Lists are taller; a combo box's height includes its dropped list.
inline constexpr int kListHeight = 60;

/// The window's client size and the form's size for n controls.
inline constexpr int kViewWidth = 800;
inline constexpr int kViewHeight = 600;
inline int FormWidth() {
  return kColumns * kCellWidth;
}
inline int FormHeight(int n) {
  return (n + kColumns - 1) / kColumns * kCellHeight;
}

struct Cell {
  int x, y, width, height;
};

inline Cell CellOf(int i, Kind kind) {
  const bool tall = kind == Kind::ListBox || kind == Kind::ComboBox;
  return {i % kColumns * kCellWidth + 5, i / kColumns * kCellHeight + 5, kControlWidth,
          tall ? kListHeight : kControlHeight};
}

/// List and combo boxes share a few small item files, as applications do.
inline constexpr int kItemFiles = 4;
inline constexpr int kItemsPerFile = 8;

inline std::string ItemFileName(int list_index) {
  return "ITEMS" + std::to_string(list_index % kItemFiles) + ".TXT";
}

inline std::vector<std::string> ItemsOfFile(int file) {
  std::vector<std::string> items;
  for (int i = 0; i < kItemsPerFile; ++i)
    items.push_back("Item " + std::to_string(file) + "." + std::to_string(i));
  return items;
}

/// Radio buttons come in groups of this many.
inline constexpr int kRadioGroup = 5;

}  // namespace korset::bench
