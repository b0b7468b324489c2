// SPDX-License-Identifier: MIT
#pragma once

// Full screen for the main window (--fullscreen, F11): a resizable
// application gets the whole screen and lays its forms out over it; a
// fixed-size one keeps its designed size, centred on its background colour.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <optional>

class QMainWindow;
class QWidget;

namespace korset::ui {

class FullScreen : public QObject {
 public:
  /// Serves `window` (and is owned by it); F11 toggles from now on.
  FullScreen(QMainWindow& window, QColor background);

  bool active() const;
  void Enter();
  void Leave();
  void Toggle();

  /// The key that toggles: a plain function key, which no accelerator of an
  /// application can be.
  static constexpr int kKey = Qt::Key_F11;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Centre();

  QMainWindow& window_;
  QColor background_;
  /// A fixed-size window's size, kept while it is full screen.
  std::optional<QSize> fixed_;
  /// The fixed size to give back once the window has left full screen.
  std::optional<QSize> restore_;
  /// Behind the menu bar and the client: the background around a fixed size.
  QPointer<QWidget> backdrop_;
};

}  // namespace korset::ui
