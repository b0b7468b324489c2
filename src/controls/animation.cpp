// SPDX-License-Identifier: MIT
#include "controls/animation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <map>

#include "actions/motion_ticks.h"
#include "appfile/control_options.h"
#include "appfile/records.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "images/animation_list.h"
#include "look/form_context.h"
#include "state/control_runs.h"

namespace korset::ui {

ControlBase* CreateAnimation(ControlSurface& form, ControlRec& c) {
  return new Animation(form, c);
}

Animation::Animation(ControlSurface& form, ControlRec& record)
    : DrawnControl(form, record, BorderColumn::Common) {
  frames_loaded_ = LoadFrames();
  record.first_frame = frames_.empty() ? 0 : 1;
  record.current_frame = record.first_frame;
  if (AnimationStartsStopped(record)) run().animation_stopped = true;
  // The timer runs while the control exists, stopped or not.
  Counters& counters = context().player().counters();
  record.id = counters.animation_timer++;
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start(AnimationInterval(record));
}

Animation::~Animation() {
  record().first_frame = 0;
  record().current_frame = 0;
}

bool Animation::LoadFrames() {
  FormContext& sh = context();
  std::optional<std::filesystem::path> file = sh.player().AppFile(record().name + ".ANM");
  if (!file) return false;
  std::optional<std::vector<std::string>> names = LoadAnimationList(*file);
  if (!names) return false;
  // Lists name one file for many frames (a pause is the same picture again):
  // a picture is made once and its frames share it. A file that did not
  // load is tried again for each of its frames, as each frame loads its own,
  // which costs little: a picture that cannot be shown fails before it is made.
  std::map<std::string_view, QImage> loaded;
  for (const std::string& name : *names) {
    if (auto it = loaded.find(name); it != loaded.end()) {
      frames_.emplace_back(it->second);
      continue;
    }
    std::optional<QImage> picture = sh.LoadBitmap(name);
    if (picture) loaded.emplace(name, *picture);
    frames_.push_back(std::move(picture));
  }
  return true;
}

// With three frames, current_frame 1 to 3 gives 0 to 2; 0 or 4 gives -1.
int Animation::ShownFrame() const {
  const int index = record().current_frame - 1;
  return index >= 0 && index < frame_count() ? index : -1;
}

void Animation::Tick() {
  if (StepAnimation(record(), run(), frame_count())) update();
}

void Animation::PaintClient(QPainter& p, const QRect& client) {
  if (!frames_loaded_) return;
  const int shown = ShownFrame();
  if (shown >= 0 && frames_[shown]) painted_ = shown;
  context().PrepareBitmapPainter(p);
  if (painted_ >= 0) PaintControlBitmap(p, client, *frames_[painted_], {}, Colours());
}

void Animation::Press() {
  if (run().pressed) return;
  run().pressed = true;
  TakeFocusOnPress();
}

void Animation::OnClickReleased() {
  PlayClickSound();
  HideHint();
  run().pressed = false;
  PostClickName();
}

void Animation::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  Press();
}

void Animation::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  // A press dragged off the control has already been let go.
  if (Inside(e->position().toPoint())) OnClickReleased();
}

void Animation::mouseMoveEvent(QMouseEvent* e) {
  SetPointerCursor();
  TrackClientPointer(e->position().toPoint());
}

void Animation::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  PointerLeft(true);
}

void Animation::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space) return QWidget::keyPressEvent(e);
  Press();
}

void Animation::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space) return QWidget::keyReleaseEvent(e);
  // Auto-repeat sends releases too; skipping them makes a held key one click.
  if (!e->isAutoRepeat()) OnClickReleased();
}

}  // namespace korset::ui
