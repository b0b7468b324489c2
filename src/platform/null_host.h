// SPDX-License-Identifier: MIT
#pragma once

// A host that does nothing: every box is dismissed at once, every dialog
// cancelled and every outside file refused, so that engine tests, benchmarks
// and fuzzers run the engine alone. Made to answer later, it keeps every
// question it is asked for its caller to answer (Session::Answer).

#include <deque>

#include "platform/host.h"

namespace korset {

class NullHost : public Host {
 public:
  enum class Answers { AtOnce, Later };
  explicit NullHost(Answers answers = Answers::AtOnce) : answers_(answers) {}

  bool AnswersLater() const override { return answers_ == Answers::Later; }
  /// The questions asked and not yet handed out, oldest first.
  std::deque<WaitId>& asked() { return asked_; }

  void ShowMessageBox(WindowHandle, std::string_view, std::string_view, MessageIcon) override {
    Keep();
  }
  void ShowNotSavedBox(std::string_view) override { Keep(); }
  WindowHandle FocusWindow() override { return 0; }
  void InvalidateFocusWindow() override {}
  void OpenDialog(const DialogRec&, WindowHandle) override { Keep(); }
  void CloseDialog(const DialogRec&) override {}
  std::optional<std::string> WindowTitle(const TitledWindow&) override { return std::nullopt; }
  void SetWindowTitle(const TitledWindow&, std::string_view) override {}
  void ShowFormWindow(const WindowRec&, bool) override {}
  void WakeLater() override {}
  void SetMenuItemText(const MenuItemRec&, std::string_view) override {}
  std::optional<std::string> MenuItemText(const MenuItemRec&) override { return std::nullopt; }
  void SetMenuItemState(const MenuItemRec&, MenuItemState) override {}
  void PlayWave(const std::filesystem::path&, bool) override {}
  void StopSound() override {}
  void RunProgram(std::string_view) override { Keep(); }
  bool MayUseOutsideFile(const std::filesystem::path&, FileAccess) override {
    Keep();
    return false;
  }
  std::optional<std::string> ChooseFile(FileDialog, WindowHandle, std::string_view,
                                        std::string_view, std::string_view,
                                        std::string_view) override {
    Keep();
    return std::nullopt;
  }
  void LoadRichText(const ControlRec&, const std::filesystem::path&) override {}
  void Print(const ControlRec&, const PrintRequest&) override { Keep(); }
  void Browse(const ControlRec&, BrowserCommand, std::string_view) override {}

 private:
  void Keep() {
    if (asking()) asked_.push_back(asking());
  }

  Answers answers_;
  std::deque<WaitId> asked_;
};

}  // namespace korset
