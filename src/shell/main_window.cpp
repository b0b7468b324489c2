// SPDX-License-Identifier: MIT
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTime>
#include <algorithm>

#include "actions/app_ops.h"
#include "actions/dialog_frame.h"
#include "actions/dispatcher.h"
#include "appfile/limits.h"
#include "forms/dialog_window.h"
#include "forms/form.h"
#include "forms/form_frame.h"
#include "forms/form_windows.h"
#include "forms/frame_metrics.h"
#include "resources/bitmap_image.h"
#include "session/timers.h"
#include "shell/full_screen.h"
#include "shell/menu_bar.h"
#include "shell/player_menu.h"
#include "shell/wake_event.h"

namespace korset::ui {
namespace {

FrameKind MainFrameKind(const AppHeader& h) {
  return h.border_style == 4 ? FrameKind::Sizing : FrameKind::Dialog;
}

}  // namespace

MainWindow::MainWindow(Shell& shell) : shell_(shell) {
  shell_.set_main_window(this);
  const AppHeader& h = shell_.app().header;
  setWindowTitle(shell_.Text(h.title));

  menus_ = std::make_unique<MenuBar>(shell_, this);
  player_menu_ = std::make_unique<PlayerMenu>(shell_, this);

  // The main window's timers take their ids before the windows of the main
  // form take theirs.
  shell_.player().counters().fast_timer += 1;
  shell_.player().counters().slow_timer += 1;

  // The client area holds the main frame, which scrolls the main form by
  // the header's extents, between the bands of the docked windows.
  client_ = new QWidget(this);
  FormLook look = FormLookOf(shell_, h);
  // The bands of docked windows that are hidden show the window's own
  // background, which is the form's colour.
  client_colour_ = look.background.colour;
  frame_ = new FormFrame(shell_, std::string(kMainWindow), std::move(look), client_);
  main_child_ = frame_->form();
  main_child_->set_holder(this);
  setCentralWidget(client_);
  client_->installEventFilter(this);

  // The icon is the header's bitmap at the desktop's icon size.
  if (!h.icon_bitmap.empty()) {
    if (std::optional<QImage> bitmap = shell_.LoadBitmap(h.icon_bitmap)) {
      const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
      setWindowIcon(QPixmap::fromImage(IconImage(*bitmap, QSize(side, side))));
    }
  }

  ApplyHeader();
  full_screen_ = new FullScreen(*this, FormColourOf(h));
  main_child_->CreateFormControls();
  OpenFormWindows(*main_child_, *client_);
  bands_ = {};
  session_ = std::make_unique<Session>(shell_.player(), main_child_->handle());

  // The main child steps its marquees on its own fast timer; the main
  // window's id is still the first of the fast-timer ids.
  for (std::size_t i = 0; i < kSessionTimers.size(); ++i) {
    const SessionTimer timer = kSessionTimers[i].timer;
    connect(&timers_[i], &QTimer::timeout, this, [this, timer] { OnTimer(timer); });
    timers_[i].start(kSessionTimers[i].period_ms);
  }
}

MainWindow::~MainWindow() {
  if (main_child_) {
    DestroyFormWindows(*main_child_);
    main_child_->DestroyControls();
  }
  shell_.set_main_window(nullptr);
}

QScrollArea* MainWindow::main_frame() const {
  return frame_;
}

WindowHandle MainWindow::handle() {
  return shell_.windows().HandleOf(this);
}

QSize MainWindow::DesignedClientSize() const {
  return DesignedClientSize(shell_.app().header, !menus_->empty());
}

QSize MainWindow::DesignedClientSize(const AppHeader& h, bool menu_bar) {
  return FrameMetrics::ClientSize(QSize(h.width, h.height), MainFrameKind(h), true, false) -
         QSize(0, menu_bar ? FrameMetrics::kMenuBar : 0);
}

void MainWindow::ApplyHeader() {
  const AppHeader& h = shell_.app().header;
  Qt::WindowFlags flags =
      Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (h.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
  if (h.maximize_box) flags |= Qt::WindowMaximizeButtonHint;
  if (h.topmost) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);

  // The menu bar comes on top of the designed client area.
  QSize client = DesignedClientSize();
  int menu_height = menus_->empty() ? 0 : menuBar()->sizeHint().height();
  resize(client.width(), client.height() + menu_height);
  if (h.border_style != 4 && !h.maximize_box) setFixedSize(size());
  designed_pos_ = QPoint(limits::Bounded(h.x, limits::kMaxCoordinate),
                         limits::Bounded(h.y, limits::kMaxCoordinate));
}

void MainWindow::ShowAtStart() {
  const AppHeader& h = shell_.app().header;
  if (h.centered) {
    // Centred over the screen, kept on it, as dialogs are over the main window.
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 640, 480);
    const QSize outer = frameGeometry().size();
    const WindowPlace at =
        CentreWindow({0, 0, outer.width(), outer.height()},
                     {screen.left(), screen.top(), screen.left() + screen.width(),
                      screen.top() + screen.height()},
                     screen.width(), screen.height());
    move(at.x, at.y);
  } else {
    move(designed_pos_);
  }
  // With keep_focus the focus stays where the user puts it: at first on no
  // control (the window itself holds it until Tab or a click moves it).
  if (h.keep_focus != 0) setFocus(Qt::OtherFocusReason);
  if (shell_.options().fullscreen) {
    full_screen_->Enter();
    return;
  }
  if (h.start_maximized)
    showMaximized();
  else
    show();
  if (!h.centered && !h.start_maximized) {
    // Placed once more after showing, one pixel larger, as the player always was.
    if (minimumSize() == maximumSize())
      setFixedSize(size() + QSize(1, 1));
    else
      resize(size() + QSize(1, 1));
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == client_ && e->type() == QEvent::Resize) OnClientResized();
  if (watched == client_ && e->type() == QEvent::Paint) {
    QPainter painter(client_);
    painter.fillRect(static_cast<QPaintEvent*>(e)->rect(), client_colour_);
    return true;
  }
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::OnClientResized() {
  // The frame takes the bands of the previous layout; the layout that
  // follows may change them for the next resize.
  frame_->setGeometry(BetweenBands(client_->rect(), bands_));
  LayoutWindows();
  LayoutNestedWindows(shell_);
}

void MainWindow::LayoutWindows() {
  if (player().closed() || !main_child_) return;
  LayoutFormWindows(*main_child_, *client_, bands_, shell_.app().header.sunken_frame != 0);
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  LayoutWindows();
  // The window cannot be moved: it goes back to its place. Full screen and
  // maximising are not moves, and leave the place as it was.
  if (shell_.app().header.fixed_position != 1 || isMaximized() || isFullScreen()) return;
  if (!isVisible() || !fixed_place_) {
    fixed_place_ = e->pos();
  } else if (e->pos() != *fixed_place_) {
    QPoint back = *fixed_place_;
    QMetaObject::invokeMethod(
        this, [this, back] { move(back); }, Qt::QueuedConnection);
  }
}

void MainWindow::ShowPointerPosition(QPoint pos) {
  setWindowTitle(QString(" X %1 - Y %2").arg(pos.x() & 0xFFFF).arg(pos.y() & 0xFFFF));
}

void MainWindow::OnTimer(SessionTimer timer) {
  const QTime now = QTime::currentTime();
  session_->Tick(timer, {now.hour(), now.minute(), now.second()});
}

void MainWindow::WakeLater() {
  QCoreApplication::postEvent(this, new WakeEvent);
}

void MainWindow::Desktop::CloseMainWindow() {
  window_.close();
}

bool MainWindow::Desktop::WindowExists(WindowHandle handle) {
  return window_.shell_.windows().WidgetOf(handle) != nullptr;
}

void MainWindow::Desktop::DestroyControls() {
  Form& main_child = *window_.main_child_;
  main_child.DestroyControls();
  // The other forms' widgets go with their windows, later: only their
  // controls' windows go now.
  for (Form* form : window_.shell_.open_forms())
    if (form != &main_child) form->DetachControls();
}

void MainWindow::Desktop::DestroyWindows() {
  DestroyFormWindows(*window_.main_child_);
  for (DialogWindow* dialog : DialogWindow::OpenNewestFirst(window_.shell_))
    CloseFormWindowsLater(*dialog->form());
}

void MainWindow::Desktop::DestroyDialogs() {
  CloseEveryDialog(window_.shell_.player());
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == WakeEvent::EventType()) {
    if (session_) session_->RunPosted(desktop_);
    return true;
  }
  if (e->type() == QEvent::WindowActivate && shell_.app().header.keep_focus == 0 && main_child_) {
    // Activation puts the focus on the form's first tab stop.
    if (QWidget* first = main_child_->FirstTabStop()) {
      first->setFocus(Qt::ActiveWindowFocusReason);
      first->update();
    }
  }
  return QMainWindow::event(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (session_ && !player().closed()) {
    session_->Close(desktop_);
    for (QTimer& timer : timers_) timer.stop();
  }
  e->accept();
}

}  // namespace korset::ui
