// SPDX-License-Identifier: MIT
#pragma once

// What every control window shares: its record, its form, pointer tracking
// (cursor, hint, entry sound, pointer position), the click that posts the
// control's click name to its form, and the window primitives the engine's
// control operations use.

#include <QString>
#include <QWidget>
#include <string>

#include "platform/control_window.h"

namespace korset {
struct ControlRec;
struct ControlRun;
}  // namespace korset

namespace korset::ui {

class ControlSurface;
class FormContext;

class ControlBase : public ControlWindow {
 public:
  /// Binds `widget` to `record`: the record's window is this control until
  /// the widget is destroyed.
  ControlBase(ControlSurface& form, ControlRec& record, QWidget* widget);
  ~ControlBase() override;
  ControlBase(const ControlBase&) = delete;
  ControlBase& operator=(const ControlBase&) = delete;

  ControlSurface* form() const { return form_; }
  ControlRec& record() { return record_; }
  const ControlRec& record() const { return record_; }
  QWidget* widget() const { return widget_; }
  FormContext& context() const;
  /// What the control remembers beside its record while the application
  /// runs; it outlives the widget.
  ControlRun& run() const;

  // Window primitives; the kinds override what they show differently.
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void Focus() override;
  bool HasTabStop() const override;
  void SetTabStop(bool tab_stop) override;
  void PostClick() override;
  int CheckState() const override { return 0; }
  void SetCheckState(int) override {}
  void TypeChar(unsigned char) override {}
  std::vector<std::string> Lines() const override { return {text_}; }
  void Invalidate(bool erase) override;
  void InvalidateBehind() override;
  void UpdateParent() override;
  int ItemCount() const override { return 0; }
  std::string ItemText(int) const override { return {}; }
  int SelectedIndex() const override { return -1; }
  void Select(int) override {}
  void InsertItem(int, std::string_view) override {}
  void InsertItems(int, const ItemLines&) override {}
  void DeleteItem(int) override {}
  void ClearItems() override {}

  /// The form closed: the record has no window from now on, though the
  /// widget lives until its deferred deletion.
  void Detach();

  /// The end of a click: what the kind does, then its click name is posted.
  virtual void OnClickReleased();

 protected:
  /// The text as the widget shows it, in Qt's form.
  QString QtText() const;
  /// Runs the common pointer rules for a move to `pos` (widget coordinates).
  /// The position shown counts from `client_origin`, the top left of the
  /// client area: controls that draw their own border inside the widget
  /// pass where it ends.
  void TrackPointer(QPoint pos, bool plays_entry_sound, QPoint client_origin = {});
  /// The pointer left the control.
  void PointerLeft(bool plays_entry_sound);
  void ShowHint();
  void HideHint();
  /// Plays a sound file of the application directory once.
  void PlaySound(std::string_view file);
  /// The click sound its kind plays as the button is let go (ClickSoundOf).
  void PlayClickSound();
  /// Posts the click name to the form, when there is one (or always).
  void PostClickName(bool even_when_empty = false);
  virtual void OnTextChanged() { widget_->update(); }

  std::string text_;

 private:
  ControlSurface* form_;
  ControlRec& record_;
  QWidget* widget_;
  bool hint_shown_ = false;
  bool entry_sound_played_ = false;
};

}  // namespace korset::ui
