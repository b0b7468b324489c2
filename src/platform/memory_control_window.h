// SPDX-License-Identifier: MIT
#pragma once

// A ControlWindow kept in memory, for the engine tests, the fuzzers and the
// hosts without a desktop. Its state is public so a test can arrange it and
// read it back; `calls` lists the primitives used, in order. Items behave like a single-selection
// list box: inserting or deleting before the selected item moves the selection with its item,
// deleting the selected item clears it, and selecting an index out of range
// clears it too.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control_window.h"

namespace korset {

class MemoryControlWindow : public ControlWindow {
 public:
  std::string text;
  bool enabled = true;
  bool visible = true;
  int focus_count = 0;
  bool tab_stop = true;
  int check_state = 0;
  /// Every character received by TypeChar, in order (each is also appended
  /// to `text`, the caret being at its end).
  std::string typed;
  int clicks = 0;
  int erase_invalidations = 0;     ///< Invalidate(true)
  int no_erase_invalidations = 0;  ///< Invalidate(false)
  int behind_invalidations = 0;    ///< InvalidateBehind()
  int parent_updates = 0;
  std::vector<std::string> items;
  int selected = -1;
  std::vector<std::string> calls;
  /// Off: `calls` stays empty (a host's run would keep every call it made).
  bool keep_calls = true;

  std::string Text() const override { return text; }
  void SetText(std::string_view t) override;
  void SetEnabled(bool e) override;
  void SetVisible(bool v) override;
  void Focus() override;
  bool HasTabStop() const override { return tab_stop; }
  void SetTabStop(bool t) override;
  void PostClick() override;
  int CheckState() const override { return check_state; }
  void SetCheckState(int state) override;
  void TypeChar(unsigned char c) override;
  /// `text` split at its line breaks (CR LF or LF); wrapping is not modelled.
  std::vector<std::string> Lines() const override;
  void Invalidate(bool erase) override;
  void InvalidateBehind() override;
  void UpdateParent() override;
  int ItemCount() const override { return static_cast<int>(items.size()); }
  std::string ItemText(int index) const override;
  int SelectedIndex() const override { return selected; }
  void Select(int index) override;
  void InsertItem(int index, std::string_view t) override;
  void InsertItems(int index, const ItemLines& texts) override;
  void DeleteItem(int index) override;
  void ClearItems() override;

 private:
  void Call(std::string call) {
    if (keep_calls) calls.push_back(std::move(call));
  }
};

}  // namespace korset
