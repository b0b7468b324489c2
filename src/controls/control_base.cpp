// SPDX-License-Identifier: MIT
#include "controls/control_base.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "actions/app_ops.h"
#include "actions/hints.h"
#include "appfile/control_traits.h"
#include "appfile/named_values.h"
#include "appfile/records.h"
#include "controls/control_accessibility.h"
#include "controls/control_surface.h"
#include "look/form_context.h"

namespace korset::ui {

ControlBase::ControlBase(ControlSurface& form, ControlRec& record, QWidget* widget)
    : form_(&form), record_(record), widget_(widget) {
  record_.window = this;
  widget_->setMouseTracking(true);
  InstallControlAccessibility();
}

ControlBase::~ControlBase() {
  // The hint a control showed goes with it.
  if (hint_shown_) {
    // Only the flag is tested, so the hint goes even if the record's hint name has been emptied
    // since; HideHint would return early then.
    hint_shown_ = false;
    HideControlHint(context().player());
  }
  if (form_) form_->RemoveControl(this);
  Detach();
}

void ControlBase::Detach() {
  // The record may already be bound to a newer control while this widget awaits deletion, and that
  // link must survive.
  if (record_.window == this) record_.window = nullptr;
}

FormContext& ControlBase::context() const {
  return form_->context();
}

ControlRun& ControlBase::run() const {
  return context().player().run_of(record_);
}

QString ControlBase::QtText() const {
  return context().Text(text_);
}

void ControlBase::SetText(std::string_view text) {
  // The same text again repaints nothing: refreshes and timer ticks set
  // texts that have often not changed. Repaints the engine asks for come
  // through Invalidate.
  if (text_ == text) return;
  // Stored before the two calls below, since the accessible name is built from Text(), which
  // returns this member by default.
  text_.assign(text);
  OnTextChanged();
  UpdateAccessibleName(*this);
}

void ControlBase::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}
void ControlBase::SetVisible(bool visible) {
  widget_->setVisible(visible);
}
void ControlBase::Focus() {
  widget_->setFocus(Qt::OtherFocusReason);
}
bool ControlBase::HasTabStop() const {
  return widget_->focusPolicy() & Qt::TabFocus;
}

void ControlBase::SetTabStop(bool tab_stop) {
  Qt::FocusPolicy p = widget_->focusPolicy();
  // Only the tab bit changes, so focus by click is kept: ClickFocus (2) with a tab stop becomes 3,
  // and 2 again without.
  widget_->setFocusPolicy(tab_stop ? Qt::FocusPolicy(p | Qt::TabFocus)
                                   : Qt::FocusPolicy(p & ~Qt::TabFocus));
}

void ControlBase::PostClick() {
  // A posted release, handled after the current run like any posted message.
  QWidget* w = widget_;
  // With the widget as context, Qt drops the queued call if the widget is destroyed first.
  QMetaObject::invokeMethod(
      w, [this] { OnClickReleased(); }, Qt::QueuedConnection);
}

void ControlBase::Invalidate(bool) {
  widget_->update();
}

void ControlBase::InvalidateBehind() {
  QWidget* beneath = form_->surface();
  beneath->update(QRect(widget_->mapTo(beneath, QPoint(0, 0)), widget_->size()));
}

void ControlBase::UpdateParent() {
  form_->surface()->repaint();
}

void ControlBase::OnClickReleased() {
  PostClickName();
}

void ControlBase::TrackPointer(QPoint pos, bool plays_entry_sound, QPoint client_origin) {
  if (context().app().header.show_pointer_position)
    context().ShowPointerPosition(pos - client_origin);
  if (!widget_->rect().contains(pos)) {
    PointerLeft(plays_entry_sound);
    return;
  }
  if (plays_entry_sound && !entry_sound_played_ && !EntrySoundOf(record_).empty()) {
    entry_sound_played_ = true;
    PlaySound(EntrySoundOf(record_));
  }
  ShowHint();
}

void ControlBase::PointerLeft(bool plays_entry_sound) {
  // Rearms the entry sound for the next visit.
  if (plays_entry_sound) entry_sound_played_ = false;
  HideHint();
}

void ControlBase::ShowHint() {
  if (record_.hint_name.empty() || hint_shown_) return;
  hint_shown_ = true;
  ShowControlHint(context().player(), record_);
}

void ControlBase::HideHint() {
  if (record_.hint_name.empty() || !hint_shown_) return;
  hint_shown_ = false;
  HideControlHint(context().player());
}

void ControlBase::PlaySound(std::string_view file) {
  PlayWave(context().player(), "N", file);
}

void ControlBase::PlayClickSound() {
  PlaySound(ClickSoundOf(record_));
}

void ControlBase::PostClickName(bool even_when_empty) {
  if (record_.click_name.empty() && !even_when_empty) return;
  form_->PostRunName(record_.click_name);
}

}  // namespace korset::ui
