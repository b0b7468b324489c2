// SPDX-License-Identifier: MIT
#pragma once

// Scroll-area controls take their mouse input in their viewport. Input sent
// to the control's own widget (scripts and tests address the control, not
// its viewport) is handed to the viewport at the same place.
//
// Qt passes a mouse event the viewport does not take (a disabled viewport
// takes none) on to its parent, the control, at the same place: handing it
// back would never end. So a disabled control hands nothing on, and an
// event that comes back while one is being handed on stays with the control.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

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
  if (!viewport->isEnabled()) return false;
  static constexpr char kForwarding[] = "korset_forwarding_mouse";
  if (area.property(kForwarding).toBool()) return false;
  const QPointF pos = viewport->mapFrom(&area, me->position());
  if (!viewport->rect().contains(pos.toPoint())) return false;
  QMouseEvent copy(me->type(), pos, me->scenePosition(), me->globalPosition(), me->button(),
                   me->buttons(), me->modifiers(), me->pointingDevice());
  // The event may run actions that close the control's form.
  QPointer<QAbstractScrollArea> alive(&area);
  area.setProperty(kForwarding, true);
  QCoreApplication::sendEvent(viewport, &copy);
  if (alive) area.setProperty(kForwarding, false);
  e->setAccepted(copy.isAccepted());
  return true;
}

}  // namespace korset::ui
