// SPDX-License-Identifier: MIT
#include "shell/full_screen.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QPalette>
#include <algorithm>
#include <utility>

namespace korset::ui {

FullScreen::FullScreen(QMainWindow& window, QColor background)
    : QObject(&window), window_(window), background_(background) {
  auto* key = new QAction(&window_);
  key->setShortcut(QKeySequence(kKey));
  key->setShortcutContext(Qt::ApplicationShortcut);
  window_.addAction(key);
  connect(key, &QAction::triggered, this, [this] { Toggle(); });
  window_.installEventFilter(this);
}

bool FullScreen::active() const {
  return window_.isFullScreen();
}

void FullScreen::Toggle() {
  if (active())
    Leave();
  else
    Enter();
}

void FullScreen::Enter() {
  if (active()) return;
  if (window_.minimumSize() == window_.maximumSize() || restore_) {
    // The designed size stays; the screen around it takes the form's colour.
    fixed_ = restore_.value_or(window_.size());
    restore_.reset();
    backdrop_ = new QWidget(&window_);
    QPalette palette = backdrop_->palette();
    palette.setColor(QPalette::Window, background_);
    backdrop_->setPalette(palette);
    backdrop_->setAutoFillBackground(true);
    backdrop_->lower();
    backdrop_->show();
  }
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_.showFullScreen();
  Centre();
}

void FullScreen::Leave() {
  if (!active()) return;
  // Taken first: the margins' change comes back as a resize, which must
  // not centre again.
  restore_ = std::exchange(fixed_, std::nullopt);
  delete backdrop_;
  window_.setContentsMargins(0, 0, 0, 0);
  window_.showNormal();
  // A fixed size is given back once the window is back at it: a window
  // manager takes new size limits in the middle of leaving full screen as
  // a size and place of its own, and drops the window's frame.
}

void FullScreen::Centre() {
  if (!fixed_) return;
  const QSize room = window_.size();
  const int left = std::max(0, (room.width() - fixed_->width()) / 2);
  const int top = std::max(0, (room.height() - fixed_->height()) / 2);
  window_.setContentsMargins(left, top, std::max(0, room.width() - fixed_->width() - left),
                             std::max(0, room.height() - fixed_->height() - top));
  if (backdrop_) backdrop_->setGeometry(window_.rect());
}

bool FullScreen::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_ && e->type() == QEvent::Resize) {
    if (active()) {
      Centre();
    } else if (restore_ && window_.size() == *restore_) {
      window_.setFixedSize(*restore_);
      restore_.reset();
    }
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace korset::ui
