// SPDX-License-Identifier: MIT
#include "forms/form_window.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>

#include "appfile/limits.h"
#include "forms/form.h"
#include "forms/form_frame.h"
#include "forms/frame_metrics.h"
#include "forms/size_grip.h"

namespace korset::ui {
namespace {

constexpr int kThinBorder = 2;
constexpr int kCaptionBar = 3;
constexpr int kCaptionTextIndent = 3;

FrameKind BorderOf(const WindowRec& rec) {
  if (rec.border_style == kCaptionBar) return FrameKind::Dialog;
  if (rec.border_style == kThinBorder) return FrameKind::Thin;
  return FrameKind::None;
}

}  // namespace

FormWindow::FormWindow(FormContext& context, const WindowRec& rec, QWidget* parent, bool size_grip)
    : QWidget(parent), rec_(rec) {
  setWindowTitle(context.Text(rec.title));
  const int border = FrameMetrics::Border(BorderOf(rec));
  const int caption = rec.border_style == kCaptionBar ? FrameMetrics::kCaption : 0;
  setContentsMargins(border, border + caption, border, border);

  frame_ = new FormFrame(context, rec.name, FormLookOf(context, rec), this);
  Form* content = frame_->form();
  content->set_holder(this);
  content->set_etched_top(rec.dock_top != 0);
  // The form's own timer steps the marquees; the window still takes the
  // next fast-timer id, as every window and dialog does.
  fast_timer_id_ = context.player().counters().fast_timer++;
  if (size_grip) {
    grip_ = new SizeGrip(content);
    content->installEventFilter(this);
  }

  using limits::Bounded, limits::BoundedSize, limits::kMaxCoordinate;
  setGeometry(Bounded(rec.x, kMaxCoordinate), Bounded(rec.y, kMaxCoordinate),
              BoundedSize(rec.width, kMaxCoordinate), BoundedSize(rec.height, kMaxCoordinate));
  setVisible(rec.visible != 0);
}

FormWindow::~FormWindow() {
  // The form goes while this is still its window, so that whatever it
  // closes can still tell which window held it; the grip's watch on it ends
  // first, as the frame taking it apart is no frame any more.
  if (grip_) frame_->form()->removeEventFilter(this);
  delete frame_;
}

Form* FormWindow::form() const {
  return frame_->form();
}

void FormWindow::SetTitle(const QString& title) {
  setWindowTitle(title);
  update(0, 0, width(), contentsMargins().top());
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  frame_->setGeometry(contentsRect());
  PlaceSizeGrip();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == form() && e->type() == QEvent::Resize) PlaceSizeGrip();
  return QWidget::eventFilter(watched, e);
}

void FormWindow::PlaceSizeGrip() {
  if (!grip_) return;
  // The grip is of use only while the window's parent does not fill the
  // screen in both directions.
  QWidget* parent = parentWidget();
  const QScreen* screen = this->screen();
  const QSize whole = screen ? screen->geometry().size() : QSize();
  const bool fills =
      parent && parent->width() >= whole.width() && parent->height() >= whole.height();
  grip_->setVisible(!fills);
  grip_->Place(form()->width(), form()->height());
}

void FormWindow::paintEvent(QPaintEvent*) {
  const QMargins m = contentsMargins();
  if (m.isNull()) return;
  QPainter p(this);
  const QRect r = rect();
  if (rec_.border_style == kThinBorder) {
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return;
  }
  // The dialog frame around a caption bar: the face, lit on the top and
  // left, shaded on the bottom and right.
  p.fillRect(r, palette().color(QPalette::Button));
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(palette().color(QPalette::Shadow));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  const QRect bar(m.left(), m.left(), r.width() - m.left() - m.right(), m.top() - m.left() - 1);
  p.fillRect(bar, palette().color(QPalette::Highlight));
  QFont font = this->font();
  font.setBold(true);
  p.setFont(font);
  p.setPen(palette().color(QPalette::HighlightedText));
  p.drawText(bar.adjusted(kCaptionTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
             windowTitle());
}

}  // namespace korset::ui
