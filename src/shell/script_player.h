// SPDX-License-Identifier: MIT
#pragma once

// Plays a script on the Qt player: the engine's script runner reads and
// runs the lines; this host gives it the widgets' input and state, pumps
// it from the event loop, and adds what needs pixels and a pointer
// (screenshots, pixels, tooltips, the pointer held and moved, geometry,
// the focus). Authors test their applications with it, and so do our
// end-to-end tests.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "script/script_runner.h"
#include "shell/script_input.h"

class QEventLoop;

namespace korset::ui {

class HeadlessHost;
class MainWindow;
class Shell;
class ControlBase;
class Form;

class ScriptPlayer : public QObject, public ScriptHost {
 public:
  /// `headless` takes the answers of file dialogs; a run with real
  /// dialogs has none and leaves them to the user.
  ScriptPlayer(Shell& shell, MainWindow& window, std::filesystem::path script,
               HeadlessHost* headless);

  /// Starts the script. Each line runs from the event loop once the one
  /// before has settled, so a line that opens a modal loop (a dialog, a
  /// box) has the lines after it run inside that loop. When the last line
  /// ends the application is closed and `done` receives the runner's exit
  /// status.
  void Start(std::function<void(int)> done);

  // ScriptHost
  ScriptError Click(ControlRec& control, ScriptClick how) override;
  ScriptError Type(ControlRec& control, std::string_view text) override;
  ScriptError Key(ControlRec* control, const ScriptKeyName& key) override;
  void ChooseMenuItem(const MenuItemRec& item) override;
  ScriptError CloseForm(std::string_view form) override;
  void CloseApplication() override;
  bool Closed() const override;
  void Answer(const ScriptAnswer& answer) override;
  void Wait(int ms) override;
  void WaitUntil(int ms, const std::function<bool()>& done) override;
  std::string ControlText(const ControlRec& control) override;
  std::optional<ScriptControlState> ControlState(const ControlRec& control) override;
  bool IsOpen(std::string_view form) override;
  std::optional<std::string> Title(std::string_view form) override;
  ScriptMenuItem MenuItemShown(const MenuItemRec& item) override;
  bool HasCommand(std::string_view word) const override;
  ScriptError RunCommand(const std::vector<std::string>& words) override;
  bool HasSubject(std::string_view word) const override;
  ScriptError ReadSubject(const std::vector<std::string>& words, ScriptSubject& out) override;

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
  /// Runs the event loop until `loop` quits, as a loop of the line's own.
  void RunOwnLoop(QEventLoop& loop);
  /// The open dialog or window of code-page name `name`, or null.
  Form* OpenForm(std::string_view name);
  /// Form `name` (UTF-8) when open; `error` says it is not otherwise.
  Form* OpenFormNamed(const std::string& name, ScriptError& error);
  ControlBase* Widget(const ControlRec& control);
  /// The control named `name` (UTF-8) with a window, or an error.
  ControlBase* ControlNamed(const std::string& name, ScriptError& error);
  /// The widget of `control` when the pointer can reach its middle.
  QWidget* PointerTarget(ControlBase& control, const std::string& name, ScriptError& error);
  /// Where a key goes: `control`, given focus, or wherever the focus is.
  QWidget* KeyTarget(ControlBase* control);

  // The player's own commands and subjects (script_player_commands.cpp).
  using Command = ScriptError (ScriptPlayer::*)(const std::vector<std::string>& words);
  using Subject = ScriptError (ScriptPlayer::*)(const std::vector<std::string>& words,
                                                ScriptSubject& out);
  static const std::map<std::string, Command, std::less<>>& Commands();
  static const std::map<std::string, Subject, std::less<>>& Subjects();
  ScriptError Hover(const std::vector<std::string>& words);
  ScriptError PressOrRelease(const std::vector<std::string>& words);
  ScriptError KeyDownOrUp(const std::vector<std::string>& words);
  ScriptError MovePointer(const std::vector<std::string>& words);
  ScriptError HoverMenu(const std::vector<std::string>& words);
  ScriptError Screenshot(const std::vector<std::string>& words);
  ScriptError TooltipSubject(const std::vector<std::string>& words, ScriptSubject& out);
  ScriptError PixelSubject(const std::vector<std::string>& words, ScriptSubject& out);
  ScriptError GeometrySubject(const std::vector<std::string>& words, ScriptSubject& out);
  ScriptError FocusSubject(const std::vector<std::string>& words, ScriptSubject& out);

  Shell& shell_;
  MainWindow& window_;
  HeadlessHost* headless_;
  ScriptRunner runner_;
  ScriptInput input_;
  std::function<void(int)> done_;
  std::vector<Frame> frames_;
  bool step_queued_ = false;
  bool finished_ = false;
  bool closed_ = false;
};

}  // namespace korset::ui
