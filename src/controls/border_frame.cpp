// SPDX-License-Identifier: MIT
#include "controls/border_frame.h"

#include <QEvent>
#include <QFrame>

namespace korset::ui {
namespace {

// Keeps room for a border around a widget and paints it through an event filter that takes over
// the widget's paint events. ApplyBorder reserves the room and, for a width above zero, installs
// the filter, which the widget owns as its parent.
class BorderPainter : public QObject {
 public:
  BorderPainter(QWidget* w, const ControlBorder& border) : QObject(w), border_(border) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || e->type() != QEvent::Paint || painting_) return false;
    painting_ = true;
    // Calling event() directly bypasses the filters, and painting_ lets through any paint event
    // that arrives meanwhile.
    watched->event(e);  // the widget first, the border over its edge
    painting_ = false;
    QPainter p(w);
    PaintBorder(p, w->rect(), border_, w->palette());
    // The widget has already handled the event; passing it on would paint it again over the
    // border.
    return true;
  }

 private:
  ControlBorder border_;
  bool painting_ = false;
};

}  // namespace

void ApplyBorder(QWidget* w, const ControlBorder& border) {
  const int width = border.Width();
  if (auto* frame = qobject_cast<QFrame*>(w)) {
    frame->setFrameStyle(width ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    frame->setLineWidth(width);
  } else {
    w->setContentsMargins(width, width, width, width);
  }
  if (width) w->installEventFilter(new BorderPainter(w, border));
}

}  // namespace korset::ui
