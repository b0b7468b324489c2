// SPDX-License-Identifier: MIT
#pragma once

// Drives a running application from a text script: clicks, typing, keys,
// buttons and keys held and let go, menus and their hints, selections,
// pointer moves and waits; prints and expectations (exact or by pattern) of
// values, control state, menu items, tooltips and pixels; screenshots.
// Authors test their applications with it, and so do our end-to-end tests.

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "shell/script_input.h"

namespace korset {
struct ControlRec;
}

namespace korset::ui {

class HeadlessHost;
class MainWindow;
class Shell;
class ControlBase;
class Form;

class ScriptRunner : public QObject {
 public:
  /// `headless` takes the answers of file dialogs; a run with real
  /// dialogs has none and leaves them to the user.
  ScriptRunner(Shell& shell, MainWindow& window, std::filesystem::path script,
               HeadlessHost* headless);

  /// Starts the script. Each line runs from the event loop once the one
  /// before has settled, so a line that opens a modal loop (a dialog, a
  /// box) has the lines after it run inside that loop. When the last line
  /// ends the application is closed and `done` receives 0 when every
  /// expectation held, 1 when one failed, 2 when the script could not be
  /// read or has a line it does not understand.
  void Start(std::function<void(int)> done);

  /// Splits a script line into words; "double quotes" keep blanks and take
  /// \" \\ \n \t escapes. An unterminated quote gives nullopt.
  static std::optional<QStringList> SplitLine(const QString& line);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A line under way: the event loop level it started at, and the loops
  // of its own (a wait) opened since.
  struct Frame {
    int loop_level;
    int own_loops = 0;
  };

  void QueueStep();
  void Step();
  void Finish();
  bool RunLine(const QStringList& words);
  /// The open dialog or window named `name`; a script error otherwise.
  Form* OpenForm(const QString& name, bool must_exist = true);
  /// Whether `name` is a dialog or window of the application.
  bool IsFormName(const QString& name);
  ControlBase* Window(const QString& name, bool must_exist = true);
  /// The widget of control `name` when the pointer can reach its middle; a
  /// script error otherwise.
  QWidget* PointerTarget(const QString& name);
  /// Where `key [NAME] KEY` and its kin send the key: control NAME, given
  /// focus, or wherever the focus is.
  QWidget* KeyTarget(const QStringList& words);
  void Print(const QString& line);
  void Expect(bool ok, const QString& what, const QString& got);
  void Fail(const QString& message);
  QString StateOf(ControlBase& control);
  /// wait-for var|text NAME VALUE [MS]: runs the event loop until the value
  /// or the control's text is VALUE; an expectation that fails after MS.
  bool WaitFor(const QStringList& words);
  /// What wait-for compares: a variable's value or a control's text.
  std::optional<QString> WaitedValue(const QString& what, const QString& name);
  QString ItemsOf(ControlBase& control);

  // Commands and print subjects of their own handler each
  // (script_commands.cpp); RunLine runs them from these tables.
  using Command = bool (ScriptRunner::*)(const QStringList& words);
  /// Reads a subject from `words` (print or expect, the subject, its
  /// arguments): what is printed beside it, where the expected value
  /// starts, and the value.
  using Subject = bool (ScriptRunner::*)(const QStringList& words, QString& subject,
                                         int& first_expected, QString& got);
  static const std::map<QString, Command>& Commands();
  static const std::map<QString, Subject>& Subjects();
  bool PressOrRelease(const QStringList& words);
  bool KeyDownOrUp(const QStringList& words);
  bool MovePointer(const QStringList& words);
  bool HoverMenu(const QStringList& words);
  bool MenuSubject(const QStringList& words, QString& subject, int& first_expected, QString& got);
  bool TooltipSubject(const QStringList& words, QString& subject, int& first_expected,
                      QString& got);
  bool PixelSubject(const QStringList& words, QString& subject, int& first_expected, QString& got);
  /// Whether `got` is what an expect line asks for with `expected` (its
  /// words after the subject); `wanted` is how the failure shows it.
  /// nullopt after a script error (a pattern that does not compile).
  std::optional<bool> Holds(const QString& what, const QString& got, const QStringList& expected,
                            QString& wanted);

  Shell& shell_;
  MainWindow& window_;
  std::filesystem::path script_;
  HeadlessHost* headless_;
  ScriptInput input_;
  std::function<void(int)> done_;
  QStringList lines_;
  qsizetype next_line_ = 0;
  std::vector<Frame> frames_;
  bool step_queued_ = false;
  bool finished_ = false;
  int line_number_ = 0;
  bool expectation_failed_ = false;
  bool broken_ = false;
  bool closed_ = false;
};

}  // namespace korset::ui
