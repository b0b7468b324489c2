// SPDX-License-Identifier: MIT
#include "forms/form.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "actions/dispatcher.h"
#include "controls/control_base.h"
#include "forms/control_factory.h"
#include "forms/painters.h"
#include "forms/run_name_event.h"

namespace korset::ui {

Form::Form(FormContext& context, std::string name, QWidget* parent)
    : QWidget(parent), context_(context), name_(std::move(name)) {
  setMouseTracking(true);
  setAutoFillBackground(false);
}

Form::~Form() {
  DestroyControls();
}

void Form::set_background(FormBackground background) {
  background_ = std::move(background);
  update();
}

void Form::CreateFormControls() {
  // Creation may run values and move things about; the walk keeps its own place.
  auto& controls = context_.app().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    ControlRec& c = controls[i];
    if (c.form_name == name_ && !c.window) CreateControl(*this, c);
  }
}

void Form::DestroyControls() {
  for (ControlRec& c : context_.app().controls) {
    if (!c.window) continue;
    auto* control = dynamic_cast<ControlBase*>(c.window);
    if (control && control->form() == this) delete control->widget();
  }
}

QRect LayoutRect(const ControlRec& c, QSize form_size) {
  const int W = form_size.width();
  const int H = form_size.height();
  if (c.x != -1 && c.y != -1 && c.width != -1 && c.height != -1) {
    int left = c.x < -1 ? W + c.x : c.x;
    int top = c.y < -1 ? H + c.y : c.y;
    int width = c.width < -1 ? (W + c.width) - left : c.width;
    int height = c.height < -1 ? (H + c.height) - top : c.height;
    return QRect(left, top, width, height);
  }
  int left = c.x == -1 ? 0 : c.x;
  int top = c.y == -1 ? 0 : c.y;
  int right = c.width == -1 ? W : c.x + c.width;
  int bottom = c.height == -1 ? H : c.y + c.height;
  return QRect(left, top, right - left, bottom - top);
}

void Form::LayoutControls() {
  for (ControlRec& c : context_.app().controls) {
    auto* control = dynamic_cast<ControlBase*>(c.window);
    if (!control || control->form() != this) continue;
    QRect r = LayoutRect(c, size());
    control->widget()->setGeometry(r.x(), r.y(), std::max(r.width(), 0), std::max(r.height(), 0));
  }
}

QWidget* Form::FirstTabStop() const {
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

void Form::PostRunName(const std::string& name) {
  QCoreApplication::postEvent(this, new RunNameEvent(name, handle(), false));
}

bool Form::event(QEvent* e) {
  if (e->type() == RunNameEvent::EventType()) {
    auto* run = static_cast<RunNameEvent*>(e);
    RunNamed(context_.player(), run->asker(), run->name());
    return true;
  }
  return QWidget::event(e);
}

void Form::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  painter.fillRect(e->rect(), background_.colour);
  if (!background_.bitmap) return;
  switch (background_.mode) {
    case FormBackground::Mode::Stretched:
      DrawBitmapStretched(painter, *background_.bitmap, rect());
      break;
    case FormBackground::Mode::Centred:
      DrawBitmapCentred(painter, *background_.bitmap, rect());
      break;
    case FormBackground::Mode::Tiled:
      DrawBitmapTiled(painter, *background_.bitmap, rect());
      break;
  }
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayoutControls();
}

void Form::mouseMoveEvent(QMouseEvent* e) {
  if (context_.app().header.show_pointer_position)
    context_.ShowPointerPosition(e->position().toPoint());
  QWidget::mouseMoveEvent(e);
}

}  // namespace korset::ui
