// SPDX-License-Identifier: MIT
// The script commands only the player plays: the pointer rested, held and
// moved on the main form, keys held, menu items hovered, screenshots; and
// the print subjects of tooltips, pixels, geometry and the focus.

#include <QAction>
#include <QEventLoop>
#include <QImage>

#include "controls/control_base.h"
#include "controls/web_browser.h"
#include "forms/form.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/script_player.h"
#include "shell/settle.h"
#include "shell/shell.h"

namespace korset::ui {
namespace {

// How long a screenshot waits for a browser to draw its page.
constexpr int kBrowserDrawnMs = 2000;

// Whether `point` of `widget` shows in its window: inside the widget and
// every widget around it (a frame scrolled past it hides it).
bool Shown(const QWidget* widget, QPoint point) {
  // The point is tested in each widget's own coordinates and then moved into its parent's: for a
  // child at 10,20 the point 5,5 is tested next as 15,25. The loop ends at the window, so a widget
  // whose parent is followed has one.
  for (const QWidget* w = widget;; w = w->parentWidget()) {
    if (!w->rect().contains(point)) return false;
    if (w->isWindow()) return true;
    point = w->mapToParent(point);
  }
}

// The whole word must be a decimal int: "12px", an empty word or a number too large for int gives
// no value. Negative numbers pass, so callers check the range themselves.
std::optional<int> Coordinate(const std::string& word) {
  bool ok = false;
  const int v = QString::fromStdString(word).toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

// Outer position and size of a dialog; a window's place in its parent.
std::string GeometryOf(const QWidget& holder) {
  // frameGeometry counts the title bar and borders, in screen coordinates. A child at 10,20 that
  // is 300 wide and 200 high reads "10 20 300 200".
  const QRect r = holder.isWindow() ? holder.frameGeometry() : holder.geometry();
  return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

}  // namespace

// Keyed by the first word of a line. The words that share a handler are told apart there by
// looking at w[0] again.
const std::map<std::string, ScriptPlayer::Command, std::less<>>& ScriptPlayer::Commands() {
  // Built on the first call and shared by all players, which works because the entries are member
  // pointers and RunCommand supplies the object. std::less<> lets find take a string_view without
  // making a string of it.
  static const std::map<std::string, Command, std::less<>> commands = {
      {"hover", &ScriptPlayer::Hover},
      {"press", &ScriptPlayer::PressOrRelease},
      {"release", &ScriptPlayer::PressOrRelease},
      {"key-down", &ScriptPlayer::KeyDownOrUp},
      {"key-up", &ScriptPlayer::KeyDownOrUp},
      {"move", &ScriptPlayer::MovePointer},
      {"hover-menu", &ScriptPlayer::HoverMenu},
      {"screenshot", &ScriptPlayer::Screenshot},
  };
  return commands;
}

// Keyed by the second word of a line, since the first is the verb, which the handlers repeat in
// their error messages.
const std::map<std::string, ScriptPlayer::Subject, std::less<>>& ScriptPlayer::Subjects() {
  static const std::map<std::string, Subject, std::less<>> subjects = {
      {"tooltip", &ScriptPlayer::TooltipSubject},
      {"pixel", &ScriptPlayer::PixelSubject},
      {"geometry", &ScriptPlayer::GeometrySubject},
      {"focus", &ScriptPlayer::FocusSubject},
  };
  return subjects;
}

bool ScriptPlayer::HasCommand(std::string_view word) const {
  return Commands().find(word) != Commands().end();
}

// The first word must be one HasCommand accepts: the result of find is used without a look at
// end().
ScriptError ScriptPlayer::RunCommand(const std::vector<std::string>& words) {
  return (this->*Commands().find(words[0])->second)(words);
}

bool ScriptPlayer::HasSubject(std::string_view word) const {
  return Subjects().find(word) != Subjects().end();
}

// Needs at least two words, the second one accepted by HasSubject. A handler puts the value read
// in out.got; one that takes arguments also sets out.subject and the index of the first expected
// word.
ScriptError ScriptPlayer::ReadSubject(const std::vector<std::string>& words, ScriptSubject& out) {
  return (this->*Subjects().find(words[1])->second)(words, out);
}

ScriptError ScriptPlayer::Hover(const std::vector<std::string>& w) {
  if (w.size() < 2) return "hover needs 1 argument";
  ScriptError error;
  ControlBase* c = ControlNamed(w[1], error);
  QWidget* widget = c ? PointerTarget(*c, w[1], error) : nullptr;
  if (!widget) return error;
  if (!input_.Move(widget, widget->rect().center()))
    return "control " + w[1] + " is in no window on screen";
  return std::nullopt;
}

// A press must name its control. A release may leave it out, and then lets go where the pointer
// already is.
ScriptError ScriptPlayer::PressOrRelease(const std::vector<std::string>& w) {
  const bool press = w[0] == "press";
  if (press && w.size() < 2) return "press needs the name of a control";
  // A hand holds one button at a time here: a press needs it free, a
  // release needs it held.
  const bool held = input_.held() & Qt::LeftButton;
  // The button is checked before the control is looked up, so a press out of turn is refused
  // without touching the input state.
  if (press && held) return "the mouse button is already held; release it first";
  if (!press && !held) return "the mouse button is not held; press it first";
  // Only a release gets here with one word, as a press without a name has returned above.
  if (w.size() < 2) {
    // Where a drag has taken the pointer.
    if (!input_.Release(Qt::LeftButton)) return "the pointer is in no window";
    return std::nullopt;
  }
  ScriptError error;
  ControlBase* c = ControlNamed(w[1], error);
  QWidget* widget = c ? PointerTarget(*c, w[1], error) : nullptr;
  if (!widget) return error;
  // The release takes the centre of the control it names, which need not be the one pressed: press
  // A, then release B, ends a drag on B.
  const QPoint centre = widget->rect().center();
  const bool done = press ? input_.Press(widget, centre, Qt::LeftButton)
                          : input_.Release(widget, centre, Qt::LeftButton);
  if (!done) return "control " + w[1] + " is in no window on screen";
  return std::nullopt;
}

ScriptError ScriptPlayer::KeyDownOrUp(const std::vector<std::string>& w) {
  if (w.size() < 2) return w[0] + " needs a key";
  // The key is the last word, so both "key-down KEY" and "key-down CONTROL KEY" work. It is parsed
  // before KeyTarget runs, because that may move the focus and an unknown key should leave it
  // alone.
  std::optional<ScriptKey> key = ParseScriptKey(QString::fromStdString(w.back()));
  if (!key) return "unknown key '" + w.back() + "'";
  ControlBase* control = nullptr;
  if (w.size() > 2) {
    ScriptError error;
    if (!(control = ControlNamed(w[1], error))) return error;
  }
  QWidget* target = KeyTarget(control);
  const bool done = w[0] == "key-down" ? input_.KeyDown(target, *key) : input_.KeyUp(target, *key);
  if (!done) return std::string("no window on screen takes the key");
  return std::nullopt;
}

ScriptError ScriptPlayer::MovePointer(const std::vector<std::string>& w) {
  const std::optional<int> x = w.size() > 2 ? Coordinate(w[1]) : std::nullopt;
  const std::optional<int> y = w.size() > 2 ? Coordinate(w[2]) : std::nullopt;
  if (!x || !y) return std::string("move takes X Y, a point of the main form");
  Form* form = window_.main_child();
  const QPoint point(*x, *y);
  // Being inside the form is not enough: where the form is larger than the area around it, a point
  // scrolled out of view is refused too.
  if (!Shown(form, point))
    return QString(
               "%1 %2 lies outside the main form as its window shows it, where the pointer "
               "cannot go")
        .arg(*x)
        .arg(*y)
        .toStdString();
  if (!input_.Move(form, point)) return std::string("the main window is not on screen");
  return std::nullopt;
}

ScriptError ScriptPlayer::HoverMenu(const std::vector<std::string>& w) {
  if (w.size() < 2) return std::string("hover-menu needs the name of a menu item");
  // Works on the action directly, so the pointer stays where it is and the menu need not be open.
  QAction* a = window_.menus()->ActionNamed(QString::fromStdString(w[1]));
  if (!a) return "no menu item named " + w[1];
  // What the menu does when the pointer comes to rest on the item, grayed
  // or not.
  a->hover();
  return std::nullopt;
}

ScriptError ScriptPlayer::Screenshot(const std::vector<std::string>& w) {
  if (w.size() < 2) return std::string("screenshot needs 1 argument");
  const QString file = QString::fromStdString(w[1]);
  if (!file.endsWith(".png", Qt::CaseInsensitive))
    return "screenshot takes a FILE.png, not " + w[1];
  // Without a third word the picture is of the whole main window, otherwise of the holder of the
  // open form named.
  QWidget* subject = &window_;
  if (w.size() > 2) {
    ScriptError error;
    Form* form = OpenFormNamed(w[2], error);
    if (!form) return error;
    subject = form->holder();
  }
  // A page that has just loaded is drawn a moment later.
  for (QWidget* child : subject->findChildren<QWidget*>())
    if (auto* browser = dynamic_cast<WebBrowserHost*>(child))
      browser->WaitUntilDrawn(kBrowserDrawnMs);
  Settle();
  // grab() has the widget and its children paint themselves, so another window lying over them is
  // not in the picture.
  QPixmap shot = subject->grab();
  if (!shot.save(file, "PNG")) return "cannot write " + w[1];
  return std::nullopt;
}

// Reads the tooltip text set on the widget, so no pointer has to rest there first.
ScriptError ScriptPlayer::TooltipSubject(const std::vector<std::string>& w, ScriptSubject& out) {
  if (w.size() < 3) return w[0] + " tooltip needs the name of a control";
  out.subject = w[2];
  out.first_expected = 3;
  ScriptError error;
  ControlBase* c = ControlNamed(w[2], error);
  if (!c) return error;
  out.got = c->widget()->toolTip().toStdString();
  return std::nullopt;
}

ScriptError ScriptPlayer::PixelSubject(const std::vector<std::string>& w, ScriptSubject& out) {
  const std::optional<int> x = w.size() > 3 ? Coordinate(w[2]) : std::nullopt;
  const std::optional<int> y = w.size() > 3 ? Coordinate(w[3]) : std::nullopt;
  if (!x || !y) return w[0] + " pixel takes X Y, a point of the main form";
  // In "expect pixel 3 4 VALUE" the coordinates are words 2 and 3, so the expected value starts at
  // word 4.
  out.subject = w[2] + " " + w[3];
  out.first_expected = 4;
  Form* form = window_.main_child();
  // Unlike the move command, this accepts a point scrolled out of view, because the form is
  // painted whole rather than read off the screen.
  if (!form->rect().contains(*x, *y))
    return QString("%1 %2 lies outside the main form (%3 x %4)")
        .arg(*x)
        .arg(*y)
        .arg(form->width())
        .arg(form->height())
        .toStdString();
  // The form as it shows now, its controls on it.
  Settle();
  const QImage shot = form->grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  // The image is in device pixels and the script counts in logical ones: at a ratio of 1.5 the
  // point 10,20 is read at 15,30. name() gives the colour as "#rrggbb" in lower case.
  out.got = shot.pixelColor(QPoint(*x, *y) * ratio).name().toStdString();
  return std::nullopt;
}

ScriptError ScriptPlayer::GeometrySubject(const std::vector<std::string>& w, ScriptSubject& out) {
  if (w.size() < 3) return w[0] + " needs 2 arguments";
  out.subject = w[2];
  out.first_expected = 3;
  ScriptError error;
  // OpenForm passes over the main window's name, so this reads other open forms.
  Form* form = OpenFormNamed(w[2], error);
  if (!form) return error;
  out.got = GeometryOf(*form->holder());
  return std::nullopt;
}

// Takes no name, so out.subject and out.first_expected keep the caller's values. When no control
// has the focus the value is empty.
ScriptError ScriptPlayer::FocusSubject(const std::vector<std::string>&, ScriptSubject& out) {
  out.got.clear();
  // A control whose form is not open may have no window; the cast of a null pointer is null, which
  // skips it.
  for (ControlRec& rec : shell_.app().controls)
    if (auto* c = dynamic_cast<ControlBase*>(rec.window); c && c->widget()->hasFocus())
      out.got = shell_.Text(rec.name).toStdString();
  return std::nullopt;
}

}  // namespace korset::ui
