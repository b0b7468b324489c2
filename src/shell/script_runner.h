// SPDX-License-Identifier: MIT
#pragma once

// Drives a running application from a text script: clicks, typing, keys,
// menus, selections, pointer moves and waits; prints and expectations of
// values and control state; screenshots. Authors test their applications
// with it, and so do our end-to-end tests.

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "shell/script_input.h"

namespace korset {
struct ControlRec;
}

namespace korset::ui {

class HeadlessHost;
class MainWindow;
class Shell;
class ControlBase;

class ScriptRunner : public QObject {
 public:
  /// `headless` takes the answers of file dialogs; a run with real
  /// dialogs has none and leaves them to the user.
  ScriptRunner(Shell& shell, MainWindow& window, std::filesystem::path script,
               HeadlessHost* headless);

  /// Runs the whole script, then closes the application. Returns 0 when
  /// every expectation held, 1 when one failed, 2 when the script could not
  /// be read or has a line it does not understand.
  int Run();

  /// Splits a script line into words; "double quotes" keep blanks and take
  /// \" \\ \n \t escapes. An unterminated quote gives nullopt.
  static std::optional<QStringList> SplitLine(const QString& line);

 private:
  bool RunLine(const QStringList& words);
  ControlRec* Control(const QString& name);
  ControlBase* Window(const QString& name, bool must_exist = true);
  void Print(const QString& line);
  void Expect(bool ok, const QString& what, const QString& got);
  void Fail(const QString& message);
  QString StateOf(ControlBase& control);
  QString ItemsOf(ControlBase& control);

  Shell& shell_;
  MainWindow& window_;
  std::filesystem::path script_;
  HeadlessHost* headless_;
  ScriptInput input_;
  int line_number_ = 0;
  bool expectation_failed_ = false;
  bool broken_ = false;
  bool closed_ = false;
};

}  // namespace korset::ui
