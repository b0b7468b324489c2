// SPDX-License-Identifier: MIT
// The script commands that hold the mouse and the keys, move the pointer
// on the main form and rest it on menu items, the print subjects of menus,
// tooltips and pixels, and how an expect line compares.

#include <QAction>
#include <QImage>
#include <QRegularExpression>

#include "controls/control_base.h"
#include "forms/form.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/script_runner.h"
#include "shell/settle.h"

namespace korset::ui {
namespace {

// A text as a script line writes it, so that a printed value can be pasted
// into an expect line.
QString Quoted(const QString& text) {
  QString q = "\"";
  for (QChar c : text) {
    if (c == '"' || c == '\\')
      q += QString('\\') + c;
    else if (c == '\n')
      q += "\\n";
    else if (c == '\t')
      q += "\\t";
    else if (c == '\r')
      q += "\\r";
    else
      q += c;
  }
  return q + '"';
}

// Whether `point` of `widget` shows in its window: inside the widget and
// every widget around it (a frame scrolled past it hides it).
bool Shown(const QWidget* widget, QPoint point) {
  for (const QWidget* w = widget;; w = w->parentWidget()) {
    if (!w->rect().contains(point)) return false;
    if (w->isWindow()) return true;
    point = w->mapToParent(point);
  }
}

std::optional<int> Coordinate(const QString& word) {
  bool ok = false;
  const int v = word.toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

const std::map<QString, ScriptRunner::Command>& ScriptRunner::Commands() {
  static const std::map<QString, Command> commands = {
      {"press", &ScriptRunner::PressOrRelease}, {"release", &ScriptRunner::PressOrRelease},
      {"key-down", &ScriptRunner::KeyDownOrUp}, {"key-up", &ScriptRunner::KeyDownOrUp},
      {"move", &ScriptRunner::MovePointer},     {"hover-menu", &ScriptRunner::HoverMenu},
  };
  return commands;
}

const std::map<QString, ScriptRunner::Subject>& ScriptRunner::Subjects() {
  static const std::map<QString, Subject> subjects = {
      {"menu", &ScriptRunner::MenuSubject},
      {"tooltip", &ScriptRunner::TooltipSubject},
      {"pixel", &ScriptRunner::PixelSubject},
  };
  return subjects;
}

bool ScriptRunner::PressOrRelease(const QStringList& w) {
  const bool press = w[0] == "press";
  if (press && w.size() < 2) return Fail("press needs the name of a control"), false;
  // A hand holds one button at a time here: a press needs it free, a
  // release needs it held.
  const bool held = input_.held() & Qt::LeftButton;
  if (press && held) return Fail("the mouse button is already held; release it first"), false;
  if (!press && !held) return Fail("the mouse button is not held; press it first"), false;
  if (w.size() < 2) {
    // Where a drag has taken the pointer.
    if (!input_.Release(Qt::LeftButton)) return Fail("the pointer is in no window"), false;
    return true;
  }
  QWidget* widget = PointerTarget(w[1]);
  if (!widget) return false;
  const QPoint centre = widget->rect().center();
  const bool done = press ? input_.Press(widget, centre, Qt::LeftButton)
                          : input_.Release(widget, centre, Qt::LeftButton);
  if (!done) return Fail("control " + w[1] + " is in no window on screen"), false;
  return true;
}

bool ScriptRunner::KeyDownOrUp(const QStringList& w) {
  if (w.size() < 2) return Fail(w[0] + " needs a key"), false;
  std::optional<ScriptKey> key = ParseScriptKey(w.last());
  if (!key) return Fail("unknown key '" + w.last() + "'"), false;
  QWidget* target = KeyTarget(w);
  if (!target) return false;
  const bool done = w[0] == "key-down" ? input_.KeyDown(target, *key) : input_.KeyUp(target, *key);
  if (!done) return Fail("no window on screen takes the key"), false;
  return true;
}

bool ScriptRunner::MovePointer(const QStringList& w) {
  const std::optional<int> x = w.size() > 2 ? Coordinate(w[1]) : std::nullopt;
  const std::optional<int> y = w.size() > 2 ? Coordinate(w[2]) : std::nullopt;
  if (!x || !y) return Fail("move takes X Y, a point of the main form"), false;
  Form* form = window_.main_child();
  const QPoint point(*x, *y);
  if (!Shown(form, point))
    return Fail(QString("%1 %2 lies outside the main form as its window shows it, where the "
                        "pointer cannot go")
                    .arg(*x)
                    .arg(*y)),
           false;
  if (!input_.Move(form, point)) return Fail("the main window is not on screen"), false;
  return true;
}

bool ScriptRunner::HoverMenu(const QStringList& w) {
  if (w.size() < 2) return Fail("hover-menu needs the name of a menu item"), false;
  QAction* a = window_.menus()->ActionNamed(w[1]);
  if (!a) return Fail("no menu item named " + w[1]), false;
  // What the menu does when the pointer comes to rest on the item, grayed
  // or not.
  a->hover();
  return true;
}

bool ScriptRunner::MenuSubject(const QStringList& w, QString& subject, int& first_expected,
                               QString& got) {
  if (w.size() < 3) return Fail(w[0] + " menu needs the name of a menu item"), false;
  subject = w[2];
  first_expected = 3;
  QAction* a = window_.menus()->ActionNamed(subject);
  if (!a) return Fail("no menu item named " + subject), false;
  got = Quoted(a->text()) + (a->isChecked() ? " checked" : " unchecked") +
        (a->isEnabled() ? " enabled" : " grayed");
  return true;
}

bool ScriptRunner::TooltipSubject(const QStringList& w, QString& subject, int& first_expected,
                                  QString& got) {
  if (w.size() < 3) return Fail(w[0] + " tooltip needs the name of a control"), false;
  subject = w[2];
  first_expected = 3;
  ControlBase* c = Window(subject);
  if (!c) return false;
  got = c->widget()->toolTip();
  return true;
}

bool ScriptRunner::PixelSubject(const QStringList& w, QString& subject, int& first_expected,
                                QString& got) {
  const std::optional<int> x = w.size() > 3 ? Coordinate(w[2]) : std::nullopt;
  const std::optional<int> y = w.size() > 3 ? Coordinate(w[3]) : std::nullopt;
  if (!x || !y) return Fail(w[0] + " pixel takes X Y, a point of the main form"), false;
  subject = w[2] + " " + w[3];
  first_expected = 4;
  Form* form = window_.main_child();
  if (!form->rect().contains(*x, *y))
    return Fail(QString("%1 %2 lies outside the main form (%3 x %4)")
                    .arg(*x)
                    .arg(*y)
                    .arg(form->width())
                    .arg(form->height())),
           false;
  // The form as it shows now, its controls on it.
  Settle();
  const QImage shot = form->grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  got = shot.pixelColor(QPoint(*x, *y) * ratio).name();
  return true;
}

std::optional<bool> ScriptRunner::Holds(const QString& what, const QString& got,
                                        const QStringList& expected, QString& wanted) {
  wanted = expected.join(' ');
  if (wanted.startsWith('~')) {
    const QRegularExpression pattern(wanted.mid(1));
    if (!pattern.isValid())
      return Fail("the pattern " + wanted + " does not compile: " + pattern.errorString()),
             std::nullopt;
    return pattern.match(got).hasMatch();
  }
  if (what == "state")
    return std::all_of(expected.begin(), expected.end(),
                       [&](const QString& s) { return got.split(' ').contains(s); });
  if (what == "pixel") return got.compare(wanted, Qt::CaseInsensitive) == 0;
  // A menu item's text is a word of its own, written as print writes it.
  if (what == "menu") wanted = (QStringList{Quoted(expected[0])} + expected.mid(1)).join(' ');
  return got == wanted;
}

}  // namespace korset::ui
