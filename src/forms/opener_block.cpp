// SPDX-License-Identifier: MIT
#include "forms/opener_block.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

namespace korset::ui {
namespace {

// What a disabled window would not be sent: the user's input.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

OpenerBlock::OpenerBlock(QWidget* opener) : opener_(opener) {
  QApplication::instance()->installEventFilter(this);
}

OpenerBlock::~OpenerBlock() {
  if (QCoreApplication* app = QApplication::instance()) app->removeEventFilter(this);
}

bool OpenerBlock::eventFilter(QObject* watched, QEvent* e) {
  // The modal loop translates no accelerator: a menu item's keys, or the
  // player's own, do nothing while it runs. A dialog's own mnemonics go to
  // its widgets, not to actions, and work on.
  if (e->type() == QEvent::Shortcut && qobject_cast<QAction*>(watched)) return true;
  if (!opener_ || !watched->isWidgetType()) return false;
  // The desktop's input reaches the widgets that take it, each of which
  // passes here; the window's own close box is input too.
  const bool closing_by_user = e->type() == QEvent::Close && e->spontaneous();
  if (!IsInput(e->type()) && !closing_by_user) return false;
  if (static_cast<QWidget*>(watched)->window() != opener_.data()) return false;
  if (closing_by_user) e->ignore();  // a close event is accepted until told otherwise
  return true;
}

}  // namespace korset::ui
