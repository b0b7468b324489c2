// SPDX-License-Identifier: MIT
#pragma once

// The player's main window: caption and frame from the header, the menu
// bar, the scrolling main frame holding the main form, the three timers,
// and the loop's turns of the application's session (its posted names and
// its close).

#include <QColor>
#include <QMainWindow>
#include <QScrollArea>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "actions/window_layout.h"
#include "session/session.h"
#include "shell/shell.h"

namespace korset::ui {

class Form;
class FormFrame;
class FullScreen;
class MenuBar;
class PlayerMenu;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Shell& shell);
  ~MainWindow() override;

  Shell& shell() { return shell_; }
  Form* main_child() const { return main_child_; }
  QScrollArea* main_frame() const;
  /// The main window as the engine holds it.
  WindowHandle handle();
  MenuBar* menus() const { return menus_.get(); }
  /// The player's own menu (Ctrl+Shift+F1).
  PlayerMenu* player_menu() const { return player_menu_.get(); }

  /// The client size the header's outer size leaves for the main frame.
  QSize DesignedClientSize() const;
  /// The client size of `header`'s outer size, with the menu bar's row
  /// taken off when `menu_bar`.
  static QSize DesignedClientSize(const AppHeader& header, bool menu_bar);
  /// Full screen (--fullscreen, F11).
  FullScreen* full_screen() const { return full_screen_; }

  /// Shows " X x - Y y" in the caption (the header's pointer-position flag).
  void ShowPointerPosition(QPoint pos);

  /// Places the window as the start-up does: centred or at the header's
  /// position, maximised when the header says so; with --fullscreen full
  /// screen instead.
  void ShowAtStart();

  /// The session hands back one posted entry after the current event.
  void WakeLater();
  /// True once the close has been carried out: posted names no longer run.
  bool closed() const { return player().closed(); }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  /// The desktop as the session sees it: this window and the shell's forms.
  class Desktop final : public SessionDesktop {
   public:
    explicit Desktop(MainWindow& window) : window_(window) {}
    void CloseMainWindow() override;
    bool WindowExists(WindowHandle handle) override;
    void DestroyControls() override;
    void DestroyWindows() override;
    void DestroyDialogs() override;

   private:
    MainWindow& window_;
  };

  Player& player() const { return shell_.player(); }
  void ApplyHeader();
  void OnTimer(SessionTimer timer);
  void OnClientResized();
  /// Places the windows of the main form, moving the bands.
  void LayoutWindows();

  Shell& shell_;
  QWidget* client_ = nullptr;  ///< the client area: frame and docked windows
  QColor client_colour_;       ///< what the client area shows where neither covers it
  FormFrame* frame_ = nullptr;
  Form* main_child_ = nullptr;
  std::unique_ptr<MenuBar> menus_;
  std::unique_ptr<PlayerMenu> player_menu_;
  FullScreen* full_screen_ = nullptr;  ///< owned by the window
  /// One timer of each of the session's periods, in kSessionTimers' order.
  std::array<QTimer, kSessionTimers.size()> timers_;
  DockBands bands_;
  QPoint designed_pos_;
  /// Where a window of a fixed position stays, once it is placed.
  std::optional<QPoint> fixed_place_;
  std::unique_ptr<Session> session_;
  Desktop desktop_{*this};
};

}  // namespace korset::ui
