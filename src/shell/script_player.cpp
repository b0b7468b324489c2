// SPDX-License-Identifier: MIT
#include "shell/script_player.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <iostream>

#include "appfile/records.h"
#include "appfile/reserved_names.h"
#include "controls/control_base.h"
#include "controls/rich_edit.h"
#include "forms/form.h"
#include "session/dialog_opening.h"
#include "shell/headless_host.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/settle.h"
#include "shell/shell.h"

namespace korset::ui {
namespace {

int LoopLevel() {
  return QThread::currentThread()->loopLevel();
}

}  // namespace

ScriptPlayer::ScriptPlayer(Shell& shell, MainWindow& window, std::filesystem::path script,
                           HeadlessHost* headless)
    : shell_(shell),
      window_(window),
      headless_(headless),
      runner_(shell.player(), *this, std::move(script), std::cout, std::cerr) {}

ControlBase* ScriptPlayer::Widget(const ControlRec& control) {
  return dynamic_cast<ControlBase*>(control.window);
}

ControlBase* ScriptPlayer::ControlNamed(const std::string& name, ScriptError& error) {
  ControlRec* rec = runner_.ControlNamed(name, error);
  return rec ? Widget(*rec) : nullptr;
}

QWidget* ScriptPlayer::PointerTarget(ControlBase& control, const std::string& name,
                                     ScriptError& error) {
  QWidget* widget = control.widget();
  // The pointer goes where a user's could: into the window, not past its edge.
  QWidget* top = widget->window();
  if (!top->rect().contains(widget->mapTo(top, widget->rect().center()))) {
    error = "control " + name + " lies outside its window, where the pointer cannot go";
    return nullptr;
  }
  return widget;
}

QWidget* ScriptPlayer::KeyTarget(ControlBase* control) {
  if (control) {
    control->widget()->setFocus();
    return control->widget();
  }
  // The key goes where the focus is, so it reaches an open dialog.
  return QApplication::focusWidget()    ? QApplication::focusWidget()
         : QApplication::activeWindow() ? QApplication::activeWindow()
                                        : &window_;
}

Form* ScriptPlayer::OpenForm(std::string_view name) {
  if (name != kMainWindow)
    for (Form* form : shell_.open_forms())
      if (form->form_name() == name && !form->closing()) return form;
  return nullptr;
}

Form* ScriptPlayer::OpenFormNamed(const std::string& name, ScriptError& error) {
  Form* form = OpenForm(shell_.Bytes(QString::fromStdString(name)));
  if (!form) error = "no dialog or window named " + name + " is open";
  return form;
}

ScriptError ScriptPlayer::Click(ControlRec& control, ScriptClick how) {
  ControlBase* c = Widget(control);
  const std::string name = shell_.Text(control.name).toStdString();
  ScriptError error;
  QWidget* widget = c ? PointerTarget(*c, name, error) : nullptr;
  if (!widget) return error;
  const QPoint centre = widget->rect().center();
  const bool done =
      input_.Click(widget, centre, how == ScriptClick::Right ? Qt::RightButton : Qt::LeftButton,
                   how == ScriptClick::Double);
  if (!done) return "control " + name + " is in no window on screen";
  return std::nullopt;
}

ScriptError ScriptPlayer::Type(ControlRec& control, std::string_view text) {
  ControlBase* c = Widget(control);
  if (!c) return "control " + shell_.Text(control.name).toStdString() + " has no window";
  c->widget()->setFocus();
  for (QChar ch : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
    if (!input_.Key(c->widget(), KeyOfCharacter(ch)))
      return "control " + shell_.Text(control.name).toStdString() + " is in no window on screen";
  return std::nullopt;
}

ScriptError ScriptPlayer::Key(ControlRec* control, const ScriptKeyName& key) {
  QWidget* target = KeyTarget(control ? Widget(*control) : nullptr);
  if (!input_.Key(target, KeyOf(key))) return std::string("no window on screen takes the key");
  return std::nullopt;
}

void ScriptPlayer::ChooseMenuItem(const MenuItemRec& item) {
  // The menu is the main window's, which a modal dialog it opened blocks.
  if (!TakesInput(shell_.player(), kMainWindow)) return;
  QAction* a = window_.menus()->ActionOf(item);
  if (a && a->isEnabled()) a->trigger();
}

ScriptError ScriptPlayer::CloseForm(std::string_view form) {
  // The close box of the dialog, as the user would use it.
  if (Form* f = OpenForm(form)) f->holder()->close();
  return std::nullopt;
}

void ScriptPlayer::CloseApplication() {
  window_.close();
  closed_ = true;
}

bool ScriptPlayer::Closed() const {
  return window_.closed();
}

void ScriptPlayer::Answer(const ScriptAnswer& answer) {
  if (!headless_) return;
  headless_->AnswerDialog(answer);
}

void ScriptPlayer::RunOwnLoop(QEventLoop& loop) {
  ++frames_.back().own_loops;
  loop.exec();
  --frames_.back().own_loops;
}

void ScriptPlayer::Wait(int ms) {
  // The event loop sleeps until a timer or an event is due.
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  RunOwnLoop(loop);
}

void ScriptPlayer::WaitUntil(int ms, const std::function<bool()>& done) {
  constexpr int kPollMs = 10;
  // The value is looked at between the events, often.
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(kPollMs);
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  RunOwnLoop(loop);
}

std::string ScriptPlayer::ControlText(const ControlRec& control) {
  ControlBase* c = Widget(control);
  if (auto* rich = dynamic_cast<RichEdit*>(c)) return rich->PlainText().toStdString();
  return c ? shell_.Text(c->Text()).toStdString() : std::string();
}

std::optional<ScriptControlState> ScriptPlayer::ControlState(const ControlRec& control) {
  ControlBase* c = Widget(control);
  if (!c) return std::nullopt;
  QWidget* w = c->widget();
  return ScriptControlState{w->isVisible(), w->isEnabled(), c->CheckState(), w->hasFocus()};
}

bool ScriptPlayer::IsOpen(std::string_view form) {
  return OpenForm(form) != nullptr;
}

std::optional<std::string> ScriptPlayer::Title(std::string_view form) {
  if (form.empty()) return shell_.Bytes(window_.windowTitle());
  Form* f = OpenForm(form);
  if (!f) return std::nullopt;
  return shell_.Bytes(f->holder()->windowTitle());
}

ScriptMenuItem ScriptPlayer::MenuItemShown(const MenuItemRec& item) {
  QAction* a = window_.menus()->ActionOf(item);
  if (!a) return {};
  return {shell_.Bytes(a->text()), a->isChecked(), a->isEnabled()};
}

void ScriptPlayer::Start(std::function<void(int)> done) {
  done_ = std::move(done);
  if (!runner_.Load("korset")) {
    closed_ = true;
    window_.close();
    Finish();
    return;
  }
  // A window that shows may be a modal one whose loop the script must go
  // on in: the next line is queued, to run from that loop.
  QApplication::instance()->installEventFilter(this);
  Settle();
  QueueStep();
}

bool ScriptPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow())
    QueueStep();
  return false;
}

void ScriptPlayer::QueueStep() {
  if (step_queued_ || finished_) return;
  step_queued_ = true;
  QTimer::singleShot(0, this, &ScriptPlayer::Step);
}

void ScriptPlayer::Step() {
  step_queued_ = false;
  if (finished_) return;
  // The line under way has not opened a loop of its own: it is still
  // settling, and queues the next line when it ends.
  if (!frames_.empty() && LoopLevel() <= frames_.back().loop_level + frames_.back().own_loops)
    return;
  std::optional<std::vector<std::string>> words = runner_.NextLine();
  if (!words) return Finish();

  frames_.push_back({LoopLevel()});
  runner_.RunLine(*words);
  Settle();
  frames_.pop_back();
  if (finished_) return;  // a line run inside this one's loop ended the run
  if (window_.closed()) {
    // The application closed, by itself or by `close`: the run is over,
    // whatever lines are left, and their expectations were never checked.
    closed_ = true;
    runner_.NoteApplicationClosed();
  }
  if (runner_.broken() || closed_) return Finish();
  QueueStep();
}

void ScriptPlayer::Finish() {
  if (finished_) return;
  finished_ = true;
  QApplication::instance()->removeEventFilter(this);
  if (!closed_) window_.close();
  if (done_) done_(runner_.ExitStatus());
}

}  // namespace korset::ui
