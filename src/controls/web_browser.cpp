// SPDX-License-Identifier: MIT
#include "controls/web_browser.h"

#include <QPainter>
#include <QResizeEvent>

#include "appfile/records.h"
#include "controls/controls.h"
#include "forms/form.h"

namespace korset::ui {

QRect BrowserCreationRect(const ControlRec& rec, QSize form_size) {
  const StoredGeometry c = StoredGeometryOf(rec);
  const int left = c.x != -1 ? c.x : 0;
  const int top = c.y != -1 ? c.y : 0;
  const int right = c.width != -1 ? c.width : form_size.width();
  const int bottom = c.height != -1 ? c.height : form_size.height();
  return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

ControlBase* CreateWebBrowser(Form& form, ControlRec& c) {
  return new WebBrowserHost(form, c);
}

WebBrowserHost::WebBrowserHost(Form& form, ControlRec& record)
    : QWidget(&form),
      ControlBase(form, record, this),
      border_(BorderFor(BorderColumn::WebBrowser, record.border)) {
  // The record's window is the browser's, and there is none in the host.
  record.window = nullptr;
  const int b = border_.Width();
  setContentsMargins(b, b, b, b);
  setGeometry(BrowserCreationRect(record, form.size()));
  setVisible(record.visible != 0);
  // The form lays out only controls with a window; the host follows it itself.
  form.installEventFilter(this);
}

bool WebBrowserHost::eventFilter(QObject* watched, QEvent* e) {
  if (watched == parent() && e->type() == QEvent::Resize) {
    QRect r = LayoutRect(record(), static_cast<QResizeEvent*>(e)->size());
    setGeometry(r.x(), r.y(), std::max(r.width(), 0), std::max(r.height(), 0));
  }
  return QWidget::eventFilter(watched, e);
}

void WebBrowserHost::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBorder(p, rect(), border_, palette());
}

}  // namespace korset::ui
