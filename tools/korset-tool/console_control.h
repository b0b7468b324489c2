// SPDX-License-Identifier: MIT
#pragma once

// A control without a desktop: it keeps the state a real control would show
// (text, items, selection, check, visibility), so that a console run of an
// application can fill, read and print its controls.

#include <functional>
#include <string>
#include <vector>

#include "platform/control_window.h"

namespace korset::tool {

class ConsoleControl : public ControlWindow {
 public:
  /// `on_click` runs when a click is posted to the control.
  explicit ConsoleControl(std::function<void()> on_click) : on_click_(std::move(on_click)) {}

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void Focus() override {}
  bool HasTabStop() const override { return tab_stop_; }
  void SetTabStop(bool tab_stop) override { tab_stop_ = tab_stop; }
  void PostClick() override { on_click_(); }
  int CheckState() const override { return check_; }
  void SetCheckState(int state) override { check_ = state; }
  void TypeChar(unsigned char c) override { text_ += static_cast<char>(c); }
  std::vector<std::string> Lines() const override;
  void Invalidate(bool) override {}
  void InvalidateBehind() override {}
  void UpdateParent() override {}
  int ItemCount() const override { return static_cast<int>(items_.size()); }
  std::string ItemText(int index) const override;
  int SelectedIndex() const override { return selected_; }
  void Select(int index) override;
  void InsertItem(int index, std::string_view text) override;
  void InsertItems(int index, const ItemLines& texts) override;
  void DeleteItem(int index) override;
  void ClearItems() override;

  bool enabled() const { return enabled_; }
  bool visible() const { return visible_; }
  const std::vector<std::string>& items() const { return items_; }

 private:
  std::function<void()> on_click_;
  std::string text_;
  bool enabled_ = true;
  bool visible_ = true;
  bool tab_stop_ = true;
  int check_ = 0;
  std::vector<std::string> items_;
  int selected_ = -1;
};

}  // namespace korset::tool
