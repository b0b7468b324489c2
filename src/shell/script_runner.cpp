// SPDX-License-Identifier: MIT
#include "shell/script_runner.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "appfile/records.h"
#include "controls/control_base.h"
#include "controls/rich_edit.h"
#include "controls/web_browser.h"
#include "forms/form.h"
#include "shell/headless_host.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/settle.h"
#include "shell/shell.h"

namespace korset::ui {
namespace {

// How long a screenshot waits for a browser to draw its page.
constexpr int kBrowserDrawnMs = 2000;

// Qt counts 0 with no loop running, 1 inside the application's own loop and one more for each
// nested loop. Step compares these levels to tell a dialog's loop from that of the line under way.
int LoopLevel() {
  return QThread::currentThread()->loopLevel();
}

// Outer position and size of a dialog; a window's place in its parent.
QString GeometryOf(const QWidget& holder) {
  // A top-level holder is measured with its title bar and borders, in screen coordinates; a child
  // is measured relative to its parent.
  const QRect r = holder.isWindow() ? holder.frameGeometry() : holder.geometry();
  return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// The script is not read until Start. The shell and window are held by reference and must outlive
// the runner; headless may be null, which the answer command checks.
ScriptRunner::ScriptRunner(Shell& shell, MainWindow& window, std::filesystem::path script,
                           HeadlessHost* headless)
    : shell_(shell), window_(window), script_(std::move(script)), headless_(headless) {}

// Splits in one pass. in_word is kept apart from the text gathered so that "" counts as a word:
// expect text a "" has four words, the last one empty. A blank or comment line gives an empty
// list, an open quote gives nullopt.
std::optional<QStringList> ScriptRunner::SplitLine(const QString& line) {
  QStringList words;
  QString word;
  bool in_word = false;
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    QChar c = line[i];
    if (quoted) {
      // Escapes count inside quotes only. \n, \t and \r become control characters and any other
      // character stands for itself, which is how a quote or a backslash is written. A backslash
      // that ends the line is kept as text, and the quote is then still open.
      if (c == '\\' && i + 1 < line.size()) {
        QChar n = line[++i];
        word += n == 'n' ? QChar('\n') : n == 't' ? QChar('\t') : n == 'r' ? QChar('\r') : n;
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    // A quote may open or close in the middle of a word: a"b c"d is the single word ab cd.
    if (c == '"') {
      quoted = true;
      in_word = true;
    } else if (c.isSpace()) {
      if (in_word) words << word;
      word.clear();
      in_word = false;
    } else if (c == '#' && !in_word) {
      // A # starts a comment only where a word could start, so a#b stays whole, while a colour
      // such as "#ff0000" has to be quoted.
      break;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) return std::nullopt;
  // The last word has no space after it to end it.
  if (in_word) words << word;
  return words;
}

void ScriptRunner::Print(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  // Flushed per line so that printed values keep their order against the messages on stderr and
  // can be read while the script still runs.
  std::fflush(stdout);
}

// Marks the script itself as broken: Step ends the run after this line, with status 2. It does not
// leave the caller, which has to return on its own.
void ScriptRunner::Fail(const QString& message) {
  std::fprintf(stderr, "%s:%d: %s\n", script_.string().c_str(), line_number_,
               message.toUtf8().constData());
  broken_ = true;
}

// An unmet expectation is reported and remembered but the script goes on, so one run can show
// several; the status becomes 1 unless the script also breaks.
void ScriptRunner::Expect(bool ok, const QString& what, const QString& got) {
  if (ok) return;
  expectation_failed_ = true;
  std::fprintf(stderr, "%s:%d: expected %s, got %s\n", script_.string().c_str(), line_number_,
               what.toUtf8().constData(), got.toUtf8().constData());
}

ControlBase* ScriptRunner::Window(const QString& name, bool must_exist) {
  // Names may repeat across forms: the first control of the name that is
  // on an open form is meant.
  const std::string bytes = shell_.Bytes(name);
  // Tells a name that no control has from one whose controls are all on forms that are not open,
  // for the message below.
  bool named = false;
  for (ControlRec& rec : shell_.app().controls) {
    if (rec.name != bytes) continue;
    named = true;
    if (auto* w = dynamic_cast<ControlBase*>(rec.window)) return w;
  }
  if (must_exist)
    Fail(named ? "control " + name + " has no window (its form is not open)"
               : "no control named " + name);
  return nullptr;
}

QWidget* ScriptRunner::PointerTarget(const QString& name) {
  ControlBase* c = Window(name);
  if (!c) return nullptr;
  QWidget* widget = c->widget();
  // The pointer goes where a user's could: into the window, not past its edge.
  QWidget* top = widget->window();
  // The centre is compared in the window's coordinates, since the widget's own say nothing of
  // where its parents place it.
  if (!top->rect().contains(widget->mapTo(top, widget->rect().center())))
    return Fail("control " + name + " lies outside its window, where the pointer cannot go"),
           nullptr;
  return widget;
}

// Takes the whole line: with three words the second names a control, which gets the focus as a
// side effect. Null comes back only when that control is not found, and the error is then already
// reported.
QWidget* ScriptRunner::KeyTarget(const QStringList& w) {
  if (w.size() > 2) {
    ControlBase* c = Window(w[1]);
    if (!c) return nullptr;
    c->widget()->setFocus();
    return c->widget();
  }
  // The key goes where the focus is, so it reaches an open dialog.
  return QApplication::focusWidget()    ? QApplication::focusWidget()
         : QApplication::activeWindow() ? QApplication::activeWindow()
                                        : &window_;
}

// Looks at the application's records, so a form that is not open counts too. That lets expect
// title report a closed form instead of comparing the main window's title.
bool ScriptRunner::IsFormName(const QString& name) {
  const std::string bytes = shell_.Bytes(name);
  return FindByName(shell_.app().dialogs, bytes) || FindByName(shell_.app().windows, bytes);
}

// A form that is closing counts as not open, and so does the main window. With must_exist false
// the answer is a plain null, which expect open and expect closed rely on.
Form* ScriptRunner::OpenForm(const QString& name, bool must_exist) {
  const std::string bytes = shell_.Bytes(name);
  if (bytes != "MAIN_WINDOW")
    for (Form* form : shell_.open_forms())
      if (form->form_name() == bytes && !form->closing()) return form;
  if (must_exist) Fail("no dialog or window named " + name + " is open");
  return nullptr;
}

// Words come in a fixed order, for example "visible enabled checked focused".
QString ScriptRunner::StateOf(ControlBase& control) {
  QWidget* w = control.widget();
  QStringList s;
  s << (w->isVisible() ? "visible" : "hidden") << (w->isEnabled() ? "enabled" : "disabled");
  // Values other than 1 and 2 add no word, so an unchecked box reads just "visible enabled".
  int check = control.CheckState();
  if (check == 1) s << "checked";
  if (check == 2) s << "indeterminate";
  if (w->hasFocus()) s << "focused";
  // For an animation, colour1.blue in the record serves as a flag: nonzero reads as stopped, zero
  // as running.
  if (control.record().kind == static_cast<std::int32_t>(ControlKind::Animation))
    s << (control.record().colour1.blue ? "stopped" : "running");
  return s.join(' ');
}

// Two items with the second selected read ["Red", "Green"] selected 1. Quotes within an item are
// not escaped.
QString ScriptRunner::ItemsOf(ControlBase& control) {
  QStringList items;
  for (int i = 0; i < control.ItemCount(); ++i)
    items << '"' + shell_.Text(control.ItemText(i)) + '"';
  return "[" + items.join(", ") + "] selected " + QString::number(control.SelectedIndex());
}

// Needs at least one word, which Step ensures by skipping empty lines. False means the line could
// not be carried out; an unmet expectation still gives true. Step ignores the result and goes by
// broken_.
bool ScriptRunner::RunLine(const QStringList& w) {
  const QString cmd = w[0];
  // Counts the words after the command: need(2) wants at least three words in all.
  auto need = [&](int n) {
    if (w.size() >= n + 1) return true;
    Fail(cmd + " needs " + QString::number(n) + " argument" + (n == 1 ? "" : "s"));
    return false;
  };
  // Printing a value reads it as a display does: what the application sees
  // stays as it was.
  auto value_of = [&](const QString& name) {
    return shell_.Text(DisplayText(shell_.app(), shell_.Bytes(name)));
  };

  // The table is asked first, so a command listed there takes precedence over one of the same name
  // below.
  if (auto own = Commands().find(cmd); own != Commands().end()) return (this->*own->second)(w);

  if (cmd == "click" || cmd == "right-click" || cmd == "double-click" || cmd == "hover") {
    if (!need(1)) return false;
    QWidget* widget = PointerTarget(w[1]);
    if (!widget) return false;
    const QPoint centre = widget->rect().center();
    const bool done = cmd == "hover" ? input_.Move(widget, centre)
                      : cmd == "right-click"
                          ? input_.Click(widget, centre, Qt::RightButton)
                          : input_.Click(widget, centre, Qt::LeftButton, cmd == "double-click");
    if (!done) return Fail("control " + w[1] + " is in no window on screen"), false;
  } else if (cmd == "type") {
    if (!need(2)) return false;
    ControlBase* c = Window(w[1]);
    if (!c) return false;
    // The focus is set once and each character is then sent to this same widget. If one cannot be
    // sent, those before it have already arrived.
    c->widget()->setFocus();
    for (QChar ch : w[2])
      if (!input_.Key(c->widget(), KeyOfCharacter(ch)))
        return Fail("control " + w[1] + " is in no window on screen"), false;
  } else if (cmd == "key") {
    if (!need(1)) return false;
    // Parsed before KeyTarget, which may move the focus, so a misspelt key changes nothing.
    std::optional<ScriptKey> key = ParseScriptKey(w.last());
    if (!key) return Fail("unknown key '" + w.last() + "'"), false;
    QWidget* target = KeyTarget(w);
    if (!target) return false;
    if (!input_.Key(target, *key)) return Fail("no window on screen takes the key"), false;
  } else if (cmd == "menu") {
    if (!need(1)) return false;
    QAction* a = window_.menus()->ActionNamed(w[1]);
    if (!a) return Fail("no menu item named " + w[1]), false;
    // A grayed item is passed over without an error. If the item opens a modal dialog, trigger()
    // returns only after it closes; the lines after this one run meanwhile from the dialog's loop.
    if (a->isEnabled()) a->trigger();
  } else if (cmd == "select") {
    if (!need(2)) return false;
    ControlBase* c = Window(w[1]);
    if (!c) return false;
    c->Select(w[2].toInt());
  } else if (cmd == "wait") {
    if (!need(1)) return false;
    bool ok = false;
    const int ms = w[1].toInt(&ok);
    if (!ok || ms < 0) return Fail("wait takes milliseconds, not " + w[1]), false;
    // The event loop sleeps until a timer or an event is due.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Marks the loop as this line's own, so that Step does not take it for a dialog's. For a line
    // begun at level 1, the wait runs at 2, and 2 <= 1 + 1 holds the next line back; a dialog
    // opened meanwhile runs at 3 and lets it through.
    ++frames_.back().own_loops;
    loop.exec();
    --frames_.back().own_loops;
  } else if (cmd == "wait-for") {
    return WaitFor(w);
  } else if (cmd == "answer") {
    if (!need(1)) return false;
    DialogAnswer answer;
    // A kind that lacks its value falls through to the error below, as it is neither ok nor
    // cancel. For cancel the answer stays as default constructed.
    if ((w[1] == "file" || w[1] == "print" || w[1] == "text") && w.size() > 2)
      answer = {w[1] == "file"    ? DialogAnswer::Kind::File
                : w[1] == "print" ? DialogAnswer::Kind::Print
                                  : DialogAnswer::Kind::Text,
                w[2]};
    else if (w[1] == "ok")
      answer.kind = DialogAnswer::Kind::Ok;
    else if (w[1] != "cancel")
      return Fail("answer takes: file PATH, print FILE.pdf, text VALUE, ok, or cancel"), false;
    // With real dialogs the line is still checked for mistakes but has no effect.
    if (headless_) headless_->AnswerDialog(answer);
  } else if (cmd == "expect" && w.size() > 1 && (w[1] == "open" || w[1] == "closed")) {
    if (!need(2)) return false;
    // A name that no form has reads as closed too, without an error.
    const QString got = OpenForm(w[2], false) ? "open" : "closed";
    Expect(got == w[1], w[1] + " " + w[2], got);
  } else if (cmd == "print" || cmd == "expect") {
    if (!need(1)) return false;
    const QString what = w[1];
    bool expect = cmd == "expect";
    QString got;
    QString subject;
    // Index of the first word of the expected value: 2 for a subject without a name, as in expect
    // focus NAME, and 3 for expect var X 5.
    int first_expected = 2;
    if (what == "var" || what == "text" || what == "items" || what == "state") {
      if (!need(2)) return false;
      subject = w[2];
      first_expected = 3;
      if (what == "var") {
        // An unknown name breaks the script instead of being compared as if it were a value.
        if (!IsVariableName(shell_.app(), shell_.Bytes(subject)))
          return Fail("no variable named " + subject), false;
        got = value_of(subject);
      } else {
        ControlBase* c = Window(subject);
        if (!c) return false;
        auto* rich = dynamic_cast<RichEdit*>(c);
        got = what == "text"    ? rich ? rich->PlainText() : shell_.Text(c->Text())
                 : what == "items" ? ItemsOf(*c)
                                : StateOf(*c);
      }
    } else if (what == "title") {
      // expect title TEXT… stays the main window's unless its first word
      // names a dialog or window and text follows it.
      const bool named = w.size() > 2 && (!expect || (w.size() > 3 && IsFormName(w[2])));
      // print title X takes X as a form. expect title About compares the main window's title with
      // About, while expect title About "About us" reads the form About, if the application has
      // one.
      if (named) {
        Form* form = OpenForm(w[2]);
        if (!form) return false;
        subject = w[2];
        first_expected = 3;
        got = form->holder()->windowTitle();
      } else {
        got = window_.windowTitle();
      }
    } else if (what == "geometry") {
      if (!need(2)) return false;
      subject = w[2];
      first_expected = 3;
      Form* form = OpenForm(subject);
      if (!form) return false;
      got = GeometryOf(*form->holder());
    } else if (what == "focus") {
      got.clear();
      for (ControlRec& rec : shell_.app().controls)
        if (auto* c = dynamic_cast<ControlBase*>(rec.window); c && c->widget()->hasFocus())
          got = shell_.Text(rec.name);
    } else if (auto own = Subjects().find(what); own != Subjects().end()) {
      if (!(this->*own->second)(w, subject, first_expected, got)) return false;
    } else {
      return Fail("unknown " + cmd + " subject " + what +
                  " (var, text, items, state, title, focus, geometry, menu, tooltip, pixel; "
                  "expect also open, closed)"),
             false;
    }
    if (!expect) {
      Print(what + (subject.isEmpty() ? "" : " " + subject) + " = " + got);
    } else {
      // A quoted empty word counts as a value, so a subject can be expected to be empty.
      if (w.size() <= first_expected)
        return Fail("expect " + what + " needs the expected value" +
                    (what == "pixel" ? " (\"#rrggbb\"; quoted, as # starts a comment)" : "")),
               false;
      QString wanted;
      // No result means the comparison could not be made, which ends the line, unlike a false one,
      // which is an unmet expectation.
      const std::optional<bool> ok = Holds(what, got, w.mid(first_expected), wanted);
      if (!ok) return false;
      Expect(*ok, what + (subject.isEmpty() ? "" : " " + subject) + " \"" + wanted + "\"",
             "\"" + got + "\"");
    }
  } else if (cmd == "screenshot") {
    if (!need(1)) return false;
    if (!w[1].endsWith(".png", Qt::CaseInsensitive))
      return Fail("screenshot takes a FILE.png, not " + w[1]), false;
    QWidget* subject = &window_;
    if (w.size() > 2) {
      Form* form = OpenForm(w[2]);
      if (!form) return false;
      subject = form->holder();
    }
    // A page that has just loaded is drawn a moment later.
    for (QWidget* child : subject->findChildren<QWidget*>())
      if (auto* browser = dynamic_cast<WebBrowserHost*>(child))
        browser->WaitUntilDrawn(kBrowserDrawnMs);
    Settle();
    // The widgets paint themselves into the picture, so windows lying over them do not show in it.
    QPixmap shot = subject->grab();
    if (!shot.save(w[1], "PNG")) return Fail("cannot write " + w[1]), false;
  } else if (cmd == "close" && w.size() > 1) {
    // The close box of the dialog, as the user would use it.
    Form* form = OpenForm(w[1]);
    if (!form) return false;
    // A close event can be refused, so the line succeeding does not prove that the form is gone;
    // expect closed NAME checks that.
    form->holder()->close();
  } else if (cmd == "close") {
    window_.close();
    // Set whatever the window makes of the request: Step ends the run after this line, and Finish
    // does not close the window a second time.
    closed_ = true;
  } else {
    Fail("unknown command " + cmd);
    return false;
  }
  return true;
}

// No value means the error has been reported through Fail, so callers just stop.
std::optional<QString> ScriptRunner::WaitedValue(const QString& what, const QString& name) {
  if (what == "var") {
    // A name the application lacks is a mistake of the script, as in `print`.
    if (!IsVariableName(shell_.app(), shell_.Bytes(name)))
      return Fail("no variable named " + name), std::nullopt;
    return shell_.Text(DisplayText(shell_.app(), shell_.Bytes(name)));
  }
  ControlBase* c = Window(name);
  if (!c) return std::nullopt;
  auto* rich = dynamic_cast<RichEdit*>(c);
  return rich ? rich->PlainText() : shell_.Text(c->Text());
}

bool ScriptRunner::WaitFor(const QStringList& w) {
  constexpr int kDefaultMs = 10000;
  constexpr int kPollMs = 10;
  // The value is a single word, so one with spaces has to be quoted.
  if (w.size() < 4 || w.size() > 5 || (w[1] != "var" && w[1] != "text"))
    return Fail("wait-for takes: var NAME VALUE [MS], or text NAME VALUE [MS]"), false;
  int ms = kDefaultMs;
  if (w.size() == 5) {
    bool ok = false;
    ms = w[4].toInt(&ok);
    if (!ok || ms < 0) return Fail("wait-for takes milliseconds, not " + w[4]), false;
  }
  // Read once before any loop starts: a value already there costs no wait, and a wrong name is
  // reported at once.
  std::optional<QString> got = WaitedValue(w[1], w[2]);
  if (!got) return false;
  // The application runs meanwhile: its timers, its browser's pages and
  // events. The value is looked at between the events, often.
  if (*got != w[3]) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      // Writes to got in the enclosing scope, which outlives both the timer and the loop. After a
      // timeout it holds the value last polled, and that is what the message shows.
      got = WaitedValue(w[1], w[2]);
      if (!got || *got == w[3]) loop.quit();
    });
    poll.start(kPollMs);
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Counted as in the wait command, so that the next line holds off until the value is there or
    // time is up.
    ++frames_.back().own_loops;
    loop.exec();
    --frames_.back().own_loops;
    if (!got) return false;  // the control's form closed meanwhile
  }
  // Running out of time is an unmet expectation, not a broken script, so the lines after it still
  // run.
  Expect(*got == w[3],
         w[1] + " " + w[2] + " \"" + w[3] + "\" within " + QString::number(ms) + " ms",
         "\"" + *got + "\"");
  return true;
}

void ScriptRunner::Start(std::function<void(int)> done) {
  done_ = std::move(done);
  QFile file(QString::fromStdString(script_.string()));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "korset: cannot read the script %s\n", script_.string().c_str());
    broken_ = true;
    // Set before Finish so that it does not close the window again. done still gets its call, with
    // status 2.
    closed_ = true;
    window_.close();
    Finish();
    return;
  }
  // The script is read whole before its first line runs, so changing the file during the run has
  // no effect.
  QTextStream in(&file);
  while (!in.atEnd()) lines_ << in.readLine();
  // A window that shows may be a modal one whose loop the script must go
  // on in: the next line is queued, to run from that loop.
  QApplication::instance()->installEventFilter(this);
  // The filter is already in place here, so a window shown while settling queues the first line
  // from its own loop; the call below then adds no second step.
  Settle();
  QueueStep();
}

// Installed on the application, so it sees the events of every widget and picks out windows being
// shown. Returning false passes the event on to its receiver.
bool ScriptRunner::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow())
    QueueStep();
  return false;
}

void ScriptRunner::QueueStep() {
  // At most one step is pending, however many windows show at once, so no line is started twice
  // for one event.
  if (step_queued_ || finished_) return;
  step_queued_ = true;
  QTimer::singleShot(0, this, &ScriptRunner::Step);
}

void ScriptRunner::Step() {
  // Lowered before the line runs: a window the line shows must be able to queue the next step, or
  // a modal dialog would wait forever for a script that waits for it.
  step_queued_ = false;
  if (finished_) return;
  // The line under way has not opened a loop of its own: it is still
  // settling, and queues the next line when it ends.
  if (!frames_.empty() && LoopLevel() <= frames_.back().loop_level + frames_.back().own_loops)
    return;
  std::optional<QStringList> words;
  do {
    if (next_line_ >= lines_.size()) return Finish();
    line_number_ = static_cast<int>(++next_line_);
    words = SplitLine(lines_[next_line_ - 1]);
    if (!words) {
      Fail("unterminated quote");
      return Finish();
    }
  } while (words->isEmpty());

  // Pushed before RunLine, which counts its waiting loops in the last frame, and popped after
  // Settle, so a step that arrives while the line settles is still held back. Lines run from a
  // nested loop push and pop their own frames in between.
  frames_.push_back({LoopLevel()});
  RunLine(*words);
  Settle();
  frames_.pop_back();
  // The nested call has already reported the exit status through done_, so nothing more may be
  // done here.
  if (finished_) return;  // a line run inside this one's loop ended the run
  if (window_.closed()) {
    // The application closed, by itself or by `close`: the run is over,
    // whatever lines are left, and their expectations were never checked.
    closed_ = true;
    if (next_line_ < lines_.size())
      std::fprintf(stderr, "%s:%d: the application closed; the lines after this one did not run\n",
                   script_.string().c_str(), line_number_);
  }
  if (broken_ || closed_) return Finish();
  // Queued instead of looped, so the event loop gets a turn between lines.
  QueueStep();
}

void ScriptRunner::Finish() {
  if (finished_) return;
  // Set before the window closes, because closing can run code that leads back here; done_ is thus
  // called once at most.
  finished_ = true;
  QApplication::instance()->removeEventFilter(this);
  if (!closed_) window_.close();
  // A broken script outranks unmet expectations: with both, the status is 2.
  if (done_) done_(broken_ ? 2 : expectation_failed_ ? 1 : 0);
}

}  // namespace korset::ui
