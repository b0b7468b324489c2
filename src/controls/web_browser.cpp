// SPDX-License-Identifier: MIT
#include "controls/web_browser.h"

#include <QPainter>
#include <QResizeEvent>
#include <cstdio>

#include "actions/browser_ops.h"
#include "actions/window_layout.h"
#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "browser/browser_module.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "look/form_context.h"
#include "platform/app_path.h"

namespace korset::ui {

// Hosts a browser view in a bordered widget and carries traffic both ways: Run passes commands
// down to the view, and the BrowserEvents overrides pass its signals up to the player. The
// record's window pointer decides whether a signal still counts, so the overrides that reach the
// player test it through Attached first. The creation rectangle reads the stored width and height
// as right and bottom edges: x 10 with width 110 gives a host 100 pixels wide. After that, an
// event filter on the form's surface lays the host out again at each resize.
QRect BrowserCreationRect(const ControlRec& rec, QSize form_size) {
  const WindowPlace c = StoredPlace(rec);
  const int left = c.x != -1 ? c.x : 0;
  const int top = c.y != -1 ? c.y : 0;
  const int right = c.width != -1 ? c.width : form_size.width();
  const int bottom = c.height != -1 ? c.height : form_size.height();
  return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

ControlBase* CreateWebBrowser(ControlSurface& form, ControlRec& c) {
  return new WebBrowserHost(form, c);
}

WebBrowserHost::WebBrowserHost(ControlSurface& form, ControlRec& record)
    : QWidget(form.ControlParent()),
      ControlBase(form, record, this),
      border_(BorderFor(BorderColumn::WebBrowser, record.border)) {
  const int b = border_.Width();
  setContentsMargins(b, b, b, b);
  setGeometry(BrowserCreationRect(record, form.surface()->size()));
  QWidget::setVisible(StartsVisible(record));
  // The form lays out only controls with a window; the host follows it itself.
  form.surface()->installEventFilter(this);

  if (BrowserEngine* engine = context().browsers().engine()) {
    BrowserRules rules;
    // The rule holds its own `dir`, taken once here, and lets a path through only when IsInAppDir
    // accepts it.
    rules.may_read_file = [dir = context().player().app_dir()](const QString& path) {
      return IsInAppDir(dir, path.toStdString());
    };
    view_.reset(engine->CreateView(this, *this, rules));
  }
  // The record's window is the browser's, and there is none without it.
  if (!view_) {
    // Attached compares this pointer with the host, so clearing it also keeps the event handlers
    // quiet.
    record.window = nullptr;
    return;
  }
  // Negative margins make the rectangle grow: contents of 200 by 100 at (1, 1) give a browser of
  // 204 by 104 at (-1, -1). resizeEvent does the same sum, and the two must stay in step.
  view_->widget()->setGeometry(contentsRect().adjusted(-2, -2, 2, 2));
  if (std::optional<std::string> page = BrowserStartPage(context().player(), record)) {
    // Kept for the Home command, which does nothing when the record gives no start page.
    start_page_ = context().Text(*page);
    view_->Navigate(*start_page_);
  }
}

WebBrowserHost::~WebBrowserHost() {
  // The record lets go of the host before the browser goes, so that the
  // browser's last signals reach no one.
  Detach();
  // The view reports to this host, so it is destroyed here, while the host's overrides can still
  // be called.
  view_.reset();
}

bool WebBrowserHost::Attached() const {
  // Compared with this host rather than tested for null, so a record that points to another window
  // counts as detached too.
  return record().window == this;
}

void WebBrowserHost::Run(BrowserCommand command, const QString& address) {
  // Without a view no command has an effect, not even Hide and Show, which act on the host.
  if (!view_) return;
  switch (command) {
    case BrowserCommand::Back:
      return view_->Back();
    case BrowserCommand::Forward:
      return view_->Forward();
    case BrowserCommand::Home:
      if (start_page_) view_->Navigate(*start_page_);
      return;
    case BrowserCommand::Navigate:
      return view_->Navigate(address);
    case BrowserCommand::Refresh:
      return view_->Reload();
    case BrowserCommand::Stop:
      return view_->Stop();
    case BrowserCommand::Hide:
      // This hides the host together with its border, while SetVisible below reaches only the
      // browser inside.
      return QWidget::setVisible(false);
    case BrowserCommand::Show:
      return QWidget::setVisible(true);
    case BrowserCommand::Print:
      return;  // the print dialog's part: PrintPage
  }
}

bool WebBrowserHost::PrintPage(QPrinter& printer) {
  return view_ && view_->Print(printer);
}

bool WebBrowserHost::PrintPageToPdf(const QPrinter& printer) {
  return view_ && view_->PrintToPdf(printer);
}

void WebBrowserHost::WaitUntilDrawn(int ms) {
  // A hidden host has nothing on the screen to wait for.
  if (view_ && isVisible()) view_->WaitUntilDrawn(ms);
}

void WebBrowserHost::SetEnabled(bool enabled) {
  if (view_) view_->widget()->setEnabled(enabled);
}
void WebBrowserHost::SetVisible(bool visible) {
  if (view_) view_->widget()->setVisible(visible);
}
void WebBrowserHost::Focus() {
  if (view_) view_->widget()->setFocus(Qt::OtherFocusReason);
}

void WebBrowserHost::StatusTextChanged(const QString& text) {
  if (Attached()) BrowserStatusText(context().player(), context().Bytes(text));
}
void WebBrowserHost::DownloadBegan() {
  if (Attached()) BrowserDownloadBegin(context().player(), record());
}
void WebBrowserHost::DownloadCompleted(const QString& location) {
  if (Attached()) BrowserDownloadComplete(context().player(), record(), context().Bytes(location));
}
void WebBrowserHost::TitleChanged(const QString& title) {
  if (Attached()) BrowserTitleChange(context().player(), record(), context().Bytes(title));
}
void WebBrowserHost::HistoryChanged(bool can_go_back, bool can_go_forward) {
  // An event's actions may close the form: the second report is then
  // nobody's.
  if (Attached())
    BrowserCommandStateChange(context().player(), record(),
                              static_cast<int>(BrowserHistoryCommand::Forward), can_go_forward);
  if (Attached())
    BrowserCommandStateChange(context().player(), record(),
                              static_cast<int>(BrowserHistoryCommand::Back), can_go_back);
}
void WebBrowserHost::Refused(const QString& what) {
  // Needs no Attached test, since it touches neither the record nor the player.
  std::fprintf(stderr, "korset: %s\n", what.toUtf8().constData());
}

PageBoxAnswer WebBrowserHost::PageBoxAsked(const PageBox& box) {
  PageBoxes* boxes = context().page_boxes();
  // A default answer goes back when the host is detached or the context has no page boxes, so the
  // page's question ends without a box.
  if (!Attached() || !boxes) return {};
  return boxes->ShowPageBox(*this, box);
}

bool WebBrowserHost::eventFilter(QObject* watched, QEvent* e) {
  if (watched == form()->surface() && e->type() == QEvent::Resize) {
    const QSize size = static_cast<QResizeEvent*>(e)->size();
    const WindowPlace at = LayoutControl(record(), size.width(), size.height());
    // Here the width and height are sizes, not edges as in BrowserCreationRect, and a negative one
    // becomes 0. The browser inside follows through resizeEvent.
    setGeometry(at.x, at.y, std::max(at.width, 0), std::max(at.height, 0));
  }
  // The base filter does not stop the event, so the surface still handles its own resize.
  return QWidget::eventFilter(watched, e);
}

void WebBrowserHost::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (view_) view_->widget()->setGeometry(contentsRect().adjusted(-2, -2, 2, 2));
}

void WebBrowserHost::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBorder(p, rect(), border_, palette());
  // A browser covers the contents area itself, so only the border is painted for it.
  if (view_) return;
  // Where the page would be, a note on the window colour.
  p.fillRect(contentsRect(), FormContext::WindowColour());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap,
             QString("Web pages cannot be shown: this player has no web browser."));
}

}  // namespace korset::ui
