// SPDX-License-Identifier: MIT
#pragma once

// The player's own menu, apart from the application's menus: About, Open
// application..., Recent and, in a --trace run, the trace. Ctrl+Shift+F1
// opens it, unless the application uses that key for one of its items.

#include <QMenu>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "actions/menu_ops.h"
#include "shell/options.h"

class QAction;
class QPlainTextEdit;

namespace korset::ui {

class Shell;

class PlayerMenu {
 public:
  /// The key that opens the menu.
  static constexpr Accelerator kKey{0x70, true, true, false};  // Ctrl+Shift+F1
  /// Lines of the trace kept for its window.
  static constexpr std::size_t kTraceLines = 5000;

  using Open = std::function<void(const QString& path)>;

  /// The menu of `window`; `open` plays the application at a path the user
  /// chose (by default in a new player beside this one).
  PlayerMenu(Shell& shell, QWidget* window, Open open = {});
  ~PlayerMenu();

  /// Shows the menu at the top-left corner of the window's client area.
  void Popup();

  QMenu& menu() { return menu_; }
  /// The key's action, or null when the application keeps the key.
  QAction* key_action() const { return key_; }
  /// Fills the Recent submenu afresh (done each time the menu opens).
  void FillRecent();
  QMenu* recent_menu() const { return recent_; }

  /// A line of the trace; the trace window shows the last kTraceLines.
  void AddTraceLine(const QString& line);
  /// The trace window, made when it is first shown.
  QPlainTextEdit* trace_view() const { return trace_view_; }
  void ShowTrace();

 private:
  void About();
  void OpenOther();

  Shell& shell_;
  QWidget* window_;
  Open open_;
  QMenu menu_;
  QMenu* recent_ = nullptr;
  QAction* key_ = nullptr;
  std::deque<QString> trace_;
  QPlainTextEdit* trace_view_ = nullptr;
};

/// The command line of another player for the application at `path`, with
/// the display options of this one (code page, scale, full screen, Qt's own
/// options).
QStringList NewPlayerArguments(const Options& options, const QString& path);

/// Starts that player.
void OpenInNewPlayer(const Options& options, const QString& path);

}  // namespace korset::ui
