// SPDX-License-Identifier: MIT
#include "forms/dialog_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "actions/dispatcher.h"
#include "appfile/limits.h"
#include "forms/form.h"
#include "forms/form_frame.h"
#include "forms/form_look.h"
#include "forms/form_windows.h"
#include "forms/frame_metrics.h"
#include "forms/opener_block.h"
#include "look/form_context.h"
#include "session/form_keys.h"

namespace korset::ui {
namespace {

Qt::WindowFlags FlagsOf(DialogTemplate t) {
  // Borders and captions are asked for one by one, so that the desktop adds
  // no buttons the template does not have.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (!HasCaption(t)) return flags | Qt::FramelessWindowHint;
  flags |= Qt::WindowTitleHint;
  if (HasCloseBox(t)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return flags;
}

// The one-pixel border of the thin template is the dialog's own: the
// desktop draws no border on a window without a caption.
int OwnBorder(DialogTemplate t) {
  return t == DialogTemplate::ThinBorder ? FrameMetrics::kThinBorder : 0;
}

// The dialog a new dialog is opened from: the one that holds its parent.
DialogLife* OpenerLife(QWidget* parent) {
  auto* opener = dynamic_cast<DialogWindow*>(parent);
  return opener ? &opener->life() : nullptr;
}

}  // namespace

DialogWindow::DialogWindow(FormContext& context, const DialogRec& record, DialogTemplate t,
                           QWidget* parent, QWidget* centre_over)
    : QDialog(parent, FlagsOf(t)),
      context_(context),
      record_(record),
      template_(t),
      life_(context.player(), record, *this, OpenerLife(parent)) {
  setWindowTitle(context_.Text(record_.title));
  frame_ = new FormFrame(context_, record_.name, FormLookOf(context_, record_), this);
  frame_->form()->set_holder(this);
  Place(centre_over);
  // Every form takes the next fast-timer id, whether or not it has
  // marquees to step.
  context_.player().counters().fast_timer += 1;
  frame_->form()->CreateFormControls();
  OpenOwnedWindows();
  LayoutOwnedWindows();
  PlaceFrame();
}

DialogWindow::~DialogWindow() = default;

Form* DialogWindow::form() const {
  return frame_->form();
}

DialogWindow* DialogWindow::OpenNamed(FormContext& context, std::string_view name) {
  DialogLife* open = context.player().open_dialogs().Named(name);
  return open ? static_cast<DialogWindow*>(&open->surface()) : nullptr;
}

std::vector<DialogWindow*> DialogWindow::OpenNewestFirst(FormContext& context) {
  std::vector<DialogWindow*> open;
  const std::vector<DialogLife*> lives = context.player().open_dialogs().InOpeningOrder();
  for (auto it = lives.rbegin(); it != lives.rend(); ++it)
    open.push_back(static_cast<DialogWindow*>(&(*it)->surface()));
  return open;
}

void DialogWindow::Place(QWidget* centre_over) {
  using limits::Bounded, limits::kMaxCoordinate;
  const QSize outer(limits::BoundedSize(record_.width, kMaxCoordinate),
                    limits::BoundedSize(record_.height, kMaxCoordinate));
  // The desktop draws the frame and caption of a captioned dialog around
  // the size given here; the other templates are all client.
  const QSize inner = HasCaption(template_)
                          ? FrameMetrics::ClientSize(outer, FrameKind::Dialog, true, false)
                          : outer;
  setFixedSize(inner);
  WindowPlace place{Bounded(record_.x, kMaxCoordinate), Bounded(record_.y, kMaxCoordinate),
                    outer.width(), outer.height()};
  if (record_.centered) {
    const QRect over = centre_over ? centre_over->frameGeometry() : QRect();
    const QScreen* screen = centre_over ? centre_over->screen() : this->screen();
    const QSize screen_size = screen ? screen->geometry().size() : QSize(640, 480);
    const WindowRect reference =
        centre_over ? WindowRect{over.left(), over.top(), over.right() + 1, over.bottom() + 1}
                    : WindowRect{0, 0, screen_size.width(), screen_size.height()};
    place = CentreWindow(place, reference, screen_size.width(), screen_size.height());
  }
  move(place.x, place.y);
}

QRect DialogWindow::ClientRect() const {
  const int b = OwnBorder(template_);
  return rect().adjusted(b, b, -b, -b);
}

void DialogWindow::OpenOwnedWindows() {
  OpenFormWindows(*form(), *this);
}

void DialogWindow::LayoutOwnedWindows() {
  // Windows of -1 width or height keep clear of the edge when the dialog's
  // frame is sunken.
  LayoutFormWindows(*form(), *this, bands_, record_.sunken_frame != 0);
}

void DialogWindow::CloseOwnedWindows() {
  CloseFormWindowsLater(*form());
}

void DialogWindow::set_bands(const DockBands& bands) {
  bands_ = bands;
  PlaceFrame();
}

void DialogWindow::PlaceFrame() {
  frame_->setGeometry(BetweenBands(ClientRect(), bands_));
}

void DialogWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayoutOwnedWindows();
  PlaceFrame();
}

void DialogWindow::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  if (OwnBorder(template_) == 0) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DialogWindow::Open(DialogMode mode) {
  // The captioned template without a close box is not visible when made,
  // and a modeless dialog made from it would never appear; it is shown like
  // every other, since the application opened it to be used.
  show();
  QPointer<DialogWindow> self(this);
  if (mode != DialogMode::Modal) {
    life_.RunOnOpen();
    return;
  }
  // Like the dialog manager, only the window that asked waits, from the
  // moment the dialog shows. The loop is the dialog's own rather than
  // QDialog's, which would block every window.
  const OpenerBlock block(parentWidget());
  life_.RunOnOpen();  // before the user can act on the dialog
  if (!self || closing()) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  if (self) loop_ = nullptr;
}

void DialogWindow::TakeFocus() {
  raise();
  activateWindow();
  if (QWidget* first = form()->FirstTabStop()) first->setFocus(Qt::ActiveWindowFocusReason);
}

bool DialogWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !closing()) {
    if (QWidget* first = form()->FirstTabStop()) {
      first->setFocus(Qt::ActiveWindowFocusReason);
      first->update();
    }
  }
  return QDialog::event(e);
}

void DialogWindow::RequestClose(DialogCloseRequest request) {
  life_.RequestClose(request);
}

WindowHandle DialogWindow::FormHandle() {
  return form()->handle();
}

void DialogWindow::End() {
  if (loop_) loop_->exit();
  form()->CloseLater();
}

void DialogWindow::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // Hidden by anything but the desktop (minimising), a modal dialog is
  // done waiting, as QDialog's own loop would be.
  if (loop_ && !e->spontaneous()) loop_->exit();
}

void DialogWindow::closeEvent(QCloseEvent* e) {
  e->ignore();  // whether it closes is the record's to say
  RequestClose(DialogCloseRequest::CloseBox);
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
  // Only Esc reaches here of the keys the form takes: the menu's
  // accelerators are the menu bar's shortcuts.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier &&
      WhatFormKeyDoes(context_.player(), {kEscapeKey}, true).does == FormKey::Does::CloseDialog) {
    RequestClose(DialogCloseRequest::Escape);
    return;
  }
  // Enter presses no default button: the dialogs have none.
  QWidget::keyPressEvent(e);
}

void DialogWindow::reject() {
  RequestClose(DialogCloseRequest::Escape);
}

}  // namespace korset::ui
