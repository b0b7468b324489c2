// SPDX-License-Identifier: MIT
#include "shell/screen_fit.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <QGuiApplication>
#include <QScreen>

#include "appfile/limits.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

namespace korset::ui {
namespace {

// Touching the edge still fits: 640 x 480 at scale 2 needs exactly a room of 1280 x 960.
bool Fits(QSize needs, int scale, QSize room) {
  return needs.width() * scale <= room.width() && needs.height() * scale <= room.height();
}

std::string Pixels(QSize size) {
  return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

}  // namespace

// Steps down from the largest candidate, so the first scale that fits wins: 640 x 480 in 1920 x
// 1080 fails at 3 (1440 high) and settles on 2. Scale 1 is the floor, even when the window is too
// large for it.
ScaleChoice ChooseScale(const Options& options, QSize needs, QSize room) {
  ScaleChoice choice{options.scale_fit ? kMaxScale : options.scale, {}};
  // An empty room has to leave here, since nothing fits it and the loop below would drop each
  // scale to 1.
  if ((options.headless && !options.scale_fit) || room.isEmpty()) {
    if (options.scale_fit) choice.scale = 1;  // no screen to fit
    return choice;
  }
  while (choice.scale > 1 && !Fits(needs, choice.scale, room)) --choice.scale;
  if (!options.scale_fit && choice.scale < options.scale)
    choice.note = "korset: at --scale " + std::to_string(options.scale) + " the window (" +
                  Pixels(needs * options.scale) + ") does not fit the screen (" + Pixels(room) +
                  "): drawn at --scale " + std::to_string(choice.scale);
  return choice;
}

QSize MainWindowNeeds(const AppHeader& header, bool full_screen) {
  if (full_screen) return MainWindow::DesignedClientSize(header, false);
  return {limits::BoundedSize(header.width, limits::kMaxCoordinate),
          limits::BoundedSize(header.height, limits::kMaxCoordinate)};
}

QSize ScreenRoom(bool full_screen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The default QSize is invalid and so counts as empty, which ChooseScale takes as no screen to
  // fit.
  if (!screen || !screen->handle()) return {};
  // Both factors below include the global one from SetScale, so their quotient leaves the
  // desktop's own: 3 / 2 = 1.5 turns 2880 native pixels into 1920.
  const QPlatformScreen* native = screen->handle();
  // A desktop that scales by itself (from the screen's resolution) makes
  // each of the window's pixels that many of the screen's.
  const qreal desktop = QHighDpiScaling::factor(native) /
                        QHighDpiScaling::factor(static_cast<const QPlatformScreen*>(nullptr));
  const QSize pixels = (full_screen ? native->geometry() : native->availableGeometry()).size();
  return (QSizeF(pixels) / desktop).toSize();
}

void SetScale(int scale) {
  QHighDpiScaling::setGlobalFactor(scale);
}

}  // namespace korset::ui
