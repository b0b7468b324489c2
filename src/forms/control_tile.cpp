// SPDX-License-Identifier: MIT
#include "forms/control_tile.h"

#include <QChildEvent>
#include <QRegion>
#include <vector>

namespace korset::ui {

ControlTile::ControlTile(QWidget* form) : QWidget(form) {
  setGeometry(form->rect());
  // The form's background shows through; its pointer moves reach it.
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  UpdateMask();
  show();
}

void ControlTile::childEvent(QChildEvent* e) {
  QWidget::childEvent(e);
  if (!e->child()->isWidgetType()) return;
  if (e->added()) {
    ++count_;
    e->child()->installEventFilter(this);
  } else if (e->removed()) {
    --count_;
  } else {
    return;
  }
  UpdateMaskLater();
}

bool ControlTile::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      UpdateMaskLater();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, e);
}

void ControlTile::UpdateMaskLater() {
  if (mask_pending_) return;
  mask_pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { UpdateMask(); }, Qt::QueuedConnection);
}

void ControlTile::UpdateMask() {
  mask_pending_ = false;
  // United in pairs, so that each union joins regions of like size.
  std::vector<QRegion> parts;
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isHidden()) parts.emplace_back(w->geometry());
  }
  while (parts.size() > 1) {
    std::vector<QRegion> next;
    next.reserve((parts.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
      next.push_back(parts[i].united(parts[i + 1]));
    if (parts.size() % 2) next.push_back(parts.back());
    parts.swap(next);
  }
  const QRegion shown = parts.empty() ? QRegion() : parts.front();
  // An empty mask would be no mask at all: a tile with nothing shown keeps
  // one pixel outside itself. It stays shown, so that its controls are
  // visible as soon as they are shown.
  setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
}

}  // namespace korset::ui
