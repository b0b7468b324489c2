// SPDX-License-Identifier: MIT
#pragma once

// Finds and loads the browser module the first time a browser is made.
// Without it (a build without Qt WebEngine, or the module missing) there
// is no browser, and the controls stay empty.

#include <QStringList>
#include <memory>

#include "browser/browser_view.h"

namespace korset::ui {

class BrowserModule {
 public:
  /// Looks for the module in `dirs`, the first that holds it winning.
  explicit BrowserModule(QStringList dirs = DefaultDirs()) : dirs_(std::move(dirs)) {}
  ~BrowserModule();
  BrowserModule(const BrowserModule&) = delete;
  BrowserModule& operator=(const BrowserModule&) = delete;

  /// What the browser engine must be told before the QApplication exists:
  /// it shares the application's OpenGL contexts when a browser may be made
  /// (`browser_possible`), renders in software without a display
  /// (`headless`), sends no WebRTC packets but through a TCP relay, and
  /// runs without its sandbox in a process of the superuser, where the
  /// sandbox cannot start.
  static void PrepareProcess(bool headless, bool browser_possible);

  /// Where the player's modules are (see modules/module_dirs.h).
  static QStringList DefaultDirs();
  /// Where to look instead; only before the first engine().
  void set_dirs(QStringList dirs) { dirs_ = std::move(dirs); }

  /// The engine, loaded on the first call; null without the module.
  BrowserEngine* engine();
  /// Whether the module has been looked for: the first browser was made.
  bool tried() const { return tried_; }

 private:
  QStringList dirs_;
  bool tried_ = false;
  std::unique_ptr<BrowserEngine> engine_;
};

}  // namespace korset::ui
