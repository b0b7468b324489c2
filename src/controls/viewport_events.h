// SPDX-License-Identifier: MIT
#pragma once

// Scroll-area controls take their mouse input in their viewport. Input sent
// to the control's own widget (scripts and tests address the control, not
// its viewport) is handed to the viewport at the same place.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>

namespace korset::ui {

/// True when `e` was a mouse event for `area` itself that went to its viewport.
inline bool ForwardMouseToViewport(QAbstractScrollArea& area, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      break;
    default:
      return false;
  }
  auto* me = static_cast<QMouseEvent*>(e);
  QWidget* viewport = area.viewport();
  const QPointF pos = viewport->mapFrom(&area, me->position());
  if (!viewport->rect().contains(pos.toPoint())) return false;
  QMouseEvent copy(me->type(), pos, me->scenePosition(), me->globalPosition(), me->button(),
                   me->buttons(), me->modifiers(), me->pointingDevice());
  QCoreApplication::sendEvent(viewport, &copy);
  e->setAccepted(copy.isAccepted());
  return true;
}

}  // namespace korset::ui
