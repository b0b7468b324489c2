// SPDX-License-Identifier: MIT
#pragma once

// A running player for the front-end benchmarks, assembled as the player
// itself assembles one: Shell, host, Player, then the main window. This is
// the only place the benchmarks construct those classes, so a change of
// their constructors is adapted here alone.

#include <filesystem>
#include <memory>

#include "forms/form.h"
#include "shell/headless_host.h"
#include "shell/main_window.h"
#include "shell/shell.h"
#include "state/player.h"

namespace korset::bench {

class BenchPlayer {
 public:
  /// Loads `app` with its files in `dir`; the window is not created yet.
  BenchPlayer(Application app, const std::filesystem::path& dir) {
    options_.app_dir = dir;
    options_.headless = true;
    shell_ = std::make_unique<ui::Shell>(options_);
    host_ = std::make_unique<ui::HeadlessHost>(*shell_, [](const QString&) {});
    player_ = std::make_unique<Player>(std::move(app), dir, *host_, options_.codec);
    shell_->set_player(player_.get());
  }
  ~BenchPlayer() {
    window_.reset();
    shell_->set_player(nullptr);
  }
  BenchPlayer(const BenchPlayer&) = delete;
  BenchPlayer& operator=(const BenchPlayer&) = delete;

  /// Creates the main window with its main form and controls and shows it as
  /// the start-up does.
  ui::MainWindow& OpenWindow() {
    window_ = std::make_unique<ui::MainWindow>(*shell_);
    window_->ShowAtStart();
    return *window_;
  }

  ui::MainWindow& window() { return *window_; }
  ui::Form& main_form() { return *window_->main_child(); }
  Player& player() { return *player_; }
  ui::Shell& shell() { return *shell_; }
  ui::HeadlessHost& host() { return *host_; }

 private:
  ui::Options options_;
  std::unique_ptr<ui::Shell> shell_;
  std::unique_ptr<ui::HeadlessHost> host_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace korset::bench
