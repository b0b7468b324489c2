// SPDX-License-Identifier: MIT
#pragma once

// A running player for UI tests: an application built in the test, a real
// main window on the offscreen platform, headless boxes whose log the test
// can read, and a helper that lets posted events run.

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <optional>

#include "forms/form.h"
#include "shell/headless_host.h"
#include "shell/main_window.h"
#include "shell/settle.h"
#include "shell/shell.h"
#include "state/player.h"
#include "support/temp_dir.h"

namespace korset::ui::testing {

/// The first widget under `parent` whose C++ type is `T`. Most controls have
/// no meta-object of their own, so findChild<T*> would take any widget.
template <class T>
T* FindDescendant(QWidget& parent) {
  for (QWidget* w : parent.findChildren<QWidget*>())
    if (auto* found = dynamic_cast<T*>(w)) return found;
  return nullptr;
}

class RunningPlayer {
 public:
  /// Starts `app` with its files in `dir` (a temporary directory by default);
  /// the browser module is looked for in `browser_dirs` when they are given.
  explicit RunningPlayer(Application app, std::filesystem::path dir = {},
                         std::optional<QStringList> browser_dirs = std::nullopt) {
    if (dir.empty()) {
      temp_ = std::make_unique<korset::testing::TempDir>();
      dir = temp_->path();
    }
    options_.app_dir = dir;
    options_.headless = true;
    shell_ = std::make_unique<Shell>(options_);
    if (browser_dirs) shell_->browsers().set_dirs(*browser_dirs);
    host_ = std::make_unique<HeadlessHost>(*shell_, [this](const QString& line) { log_ << line; });
    player_ = std::make_unique<Player>(std::move(app), dir, *host_, options_.codec);
    shell_->set_player(player_.get());
    window_ = std::make_unique<MainWindow>(*shell_);
    window_->ShowAtStart();
    Settle();
  }
  ~RunningPlayer() {
    window_.reset();
    shell_->set_player(nullptr);
  }

  Player& player() { return *player_; }
  Application& app() { return player_->app(); }
  Shell& shell() { return *shell_; }
  HeadlessHost& host() { return *host_; }
  MainWindow& window() { return *window_; }
  Form& main_form() { return *window_->main_child(); }
  QStringList& log() { return log_; }
  const std::filesystem::path& dir() const { return options_.app_dir; }

  /// The widget of the control named `name`, or null.
  QWidget* Widget(std::string_view name);

  /// Lets posted names, queued clicks and repaints run.
  static void Settle() { ui::Settle(); }

 private:
  std::unique_ptr<korset::testing::TempDir> temp_;
  Options options_;
  std::unique_ptr<Shell> shell_;
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<MainWindow> window_;
  QStringList log_;
};

}  // namespace korset::ui::testing
