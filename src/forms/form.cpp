// SPDX-License-Identifier: MIT
#include "forms/form.h"

#include <QDate>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "actions/date_text.h"
#include "actions/motion_ticks.h"
#include "actions/window_layout.h"
#include "appfile/control_kinds.h"
#include "controls/control_base.h"
#include "controls/marquee.h"
#include "forms/control_factory.h"
#include "forms/control_tile.h"
#include "forms/form_windows.h"
#include "look/painters.h"
#include "session/form_controls.h"
#include "session/timers.h"

namespace korset::ui {
namespace {}  // namespace

// A form joins the context's open forms as soon as it is built, still without controls;
// CreateFormControls fills it later and starts the timer if there are marquees. It goes either
// through CloseLater, which detaches everything now and leaves deletion to the event loop, or
// directly through the destructor.
Form::Form(FormContext& context, std::string name, QWidget* parent)
    : QWidget(parent), context_(context), name_(std::move(name)) {
  setMouseTracking(true);
  setAutoFillBackground(false);
  context_.AddOpenForm(this);
  connect(&fast_timer_, &QTimer::timeout, this, [this] { StepMarquees(); });
}

// The owned windows and the controls go here, while the members still exist. Left to QWidget's own
// destructor they would be deleted after the control lists, and a control calling RemoveControl
// would reach lists already destroyed.
Form::~Form() {
  context_.RemoveOpenForm(this);
  DestroyFormWindows(*this);
  DestroyControls();
}

void Form::set_background(FormBackground background) {
  background_ = std::move(background);
  update();
}

void Form::CreateFormControls() {
  // The engine says which controls the form makes, in which order.
  struct Maker final : ControlMaker {
    explicit Maker(Form& f) : form(f) {}
    bool MakeControlWindow(ControlRec& c) override { return MakeControl(form, c) != nullptr; }
    void ControlMade(ControlRec& c) override {
      // A window that is not a ControlBase gives null here and is left undressed.
      if (auto* control = dynamic_cast<ControlBase*>(c.window)) DressControl(form, *control);
    }
    Form& form;
  } maker(*this);
  // Today's date, read once for the whole form (the clock and the time zone
  // are not free to read), for labels bound to date fields.
  const QDate today = QDate::currentDate();
  korset::CreateFormControls(context_.player(), name_, maker,
                             MakeDateText(today.year(), today.month(), today.day()));
  // The check on the timer keeps a repeated call from restarting an interval already under way.
  if (!marquees_.empty() && !fast_timer_.isActive()) fast_timer_.start(kFastTimerMs);
}

QWidget* Form::ControlParent() {
  // The controls are made before the form's windows open, so each new tile
  // lies above the others and below the windows.
  if (tiles_.empty() || tiles_.back()->full()) tiles_.push_back(new ControlTile(this));
  return tiles_.back();
}

void Form::AddControl(ControlBase* control) {
  controls_.push_back(control);
  const ControlRec& c = control->record();
  // A marquee goes on both lists: controls_ for layout and deletion, marquees_ so that a timer
  // step need not search all the controls.
  if (c.kind == static_cast<std::int32_t>(ControlKind::Marquee)) {
    if (auto* marquee = dynamic_cast<Marquee*>(control)) marquees_.push_back(marquee);
  }
}

void Form::RemoveControl(ControlBase* control) {
  if (tearing_down_) return;  // the lists go as a whole
  std::erase(controls_, control);
  // The upcast lets the two pointers be compared by address, without asking the control for its
  // type.
  std::erase_if(marquees_, [&](Marquee* m) { return static_cast<ControlBase*>(m) == control; });
}

void Form::DestroyControls() {
  fast_timer_.stop();
  tearing_down_ = true;
  std::vector<ControlBase*> doomed;
  // The list is emptied before the first delete, so code run by a dying control finds no
  // half-destroyed neighbours in controls(); the flag makes RemoveControl return at once
  // meanwhile.
  doomed.swap(controls_);
  marquees_.clear();
  for (ControlBase* control : doomed) delete control->widget();
  tearing_down_ = false;
}

void Form::DetachControls() {
  fast_timer_.stop();
  // The controls stay listed, since their widgets live on until the holder is deleted.
  for (ControlBase* control : controls_) control->Detach();
  marquees_.clear();
}

void Form::CloseLater() {
  if (closing_) return;
  closing_ = true;
  DetachControls();
  context_.RemoveOpenForm(this);
  // Each owned window's form runs its own CloseLater and so leaves the open forms; the
  // destructor's search for open windows then no longer finds it.
  CloseFormWindowsLater(*this);
  QWidget* outer = holder();
  outer->hide();
  outer->deleteLater();
}

void Form::LayoutControls() {
  for (ControlBase* control : controls_) {
    // The place depends on the form's current size, so a small form can yield a negative extent; a
    // width of -5 becomes 0.
    const WindowPlace at = LayoutControl(control->record(), width(), height());
    control->widget()->setGeometry(at.x, at.y, std::max(at.width, 0), std::max(at.height, 0));
  }
}

QWidget* Form::FirstTabStop() const {
  for (ControlBase* control : controls_) {
    QWidget* w = control->widget();
    // QWidget::isVisible is false while a parent is hidden, so a form not yet shown has no tab
    // stop and the result is null.
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

void Form::PostRunName(const std::string& name) {
  context_.player().posted().PostName(name, handle());
}

void Form::StepMarquees() {
  for (Marquee* marquee : marquees_) {
    if (MarqueeMoves(marquee->run(), marquee->isVisible())) marquee->Step();
  }
}

void Form::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  // The colour goes down first because a centred or partly transparent bitmap leaves some of it
  // showing.
  painter.fillRect(e->rect(), background_.colour);
  if (background_.bitmap) DrawBackgroundBitmap(painter);
  if (etched_top_) {
    // An etched edge: a shadow line with a light one below it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
  }
}

void Form::DrawBackgroundBitmap(QPainter& painter) {
  context_.PrepareBitmapPainter(painter);
  switch (background_.mode) {
    case FormBackground::Mode::Stretched:
      // The whole form's rectangle is passed, not the exposed part, so that a partial repaint
      // lines up with what is already drawn.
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
  // Every tile covers the whole form, so a control's coordinates in its tile are the same as in
  // the form.
  for (ControlTile* tile : tiles_) tile->setGeometry(rect());
  LayoutControls();
}

void Form::mouseMoveEvent(QMouseEvent* e) {
  if (context_.app().header.show_pointer_position)
    context_.ShowPointerPosition(e->position().toPoint());
  QWidget::mouseMoveEvent(e);
}

}  // namespace korset::ui
