// SPDX-License-Identifier: MIT
#pragma once

// The console's side of a script (korset-tool run --script): input goes
// to the console windows of the controls as the player's widgets would
// take it, and the console loop runs what it posts. What needs pixels or
// a pointer is the player's alone: such a line is an error here.

#include "console_host.h"
#include "console_loop.h"
#include "script/script_host.h"

namespace korset::tool {

class ConsoleScriptHost final : public ScriptHost {
 public:
  ConsoleScriptHost(Player& player, ConsoleHost& host, ConsoleLoop& loop)
      : player_(player), host_(host), loop_(loop) {}

  ScriptError Click(ControlRec& control, ScriptClick how) override;
  ScriptError Type(ControlRec& control, std::string_view text) override;
  ScriptError Key(ControlRec* control, const ScriptKeyName& key) override;
  void ChooseMenuItem(const MenuItemRec& item) override;
  ScriptError CloseForm(std::string_view form) override;
  void CloseApplication() override;
  bool Closed() const override { return loop_.closed(); }
  void Answer(const ScriptAnswer& answer) override { host_.answers().Add(answer); }
  void Wait(int ms) override;
  void WaitUntil(int ms, const std::function<bool()>& done) override;
  std::string ControlText(const ControlRec& control) override;
  std::optional<ScriptControlState> ControlState(const ControlRec& control) override;
  bool IsOpen(std::string_view form) override { return host_.IsOpen(form); }
  std::optional<std::string> Title(std::string_view form) override;
  ScriptMenuItem MenuItemShown(const MenuItemRec& item) override;
  bool HasCommand(std::string_view word) const override;
  ScriptError RunCommand(const std::vector<std::string>& words) override;
  bool HasSubject(std::string_view word) const override;
  ScriptError ReadSubject(const std::vector<std::string>& words, ScriptSubject& out) override;

 private:
  Player& player_;
  ConsoleHost& host_;
  ConsoleLoop& loop_;
  /// The control the pointer rests on since the last click: the pointer's
  /// entry plays its sound only when it comes from another.
  const ControlRec* pointer_on_ = nullptr;
};

}  // namespace korset::tool
