// SPDX-License-Identifier: MIT
// The plain Qt program the player's idle CPU is read against: 20,000
// labels, push buttons and line edits (or the second argument's count) on
// one QWidget in a QScrollArea, and one 100 ms timer updating one label.
// Usage: qt_idle_cpu [SECONDS] [CONTROLS].

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <cstdlib>

#include "ui/first_paint.h"
#include "ui/grid.h"
#include "ui/idle_cpu.h"
#include "ui/qt_simple_widgets.h"

int main(int argc, char** argv) {
  using namespace korset::bench;
  const double seconds = SecondsArg(argc, argv);
  const int n = argc > 2 ? std::atoi(argv[2]) : 20000;
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  QScrollArea area;
  auto* form = new QWidget;
  form->resize(FormWidth(), FormHeight(n) + kCellHeight);
  auto* ticking = new QLabel("0", form);
  ticking->setGeometry(5, 5, kControlWidth, kControlHeight);
  AddLabelsButtonsEdits(form, n, kCellHeight);
  area.setWidget(form);
  area.resize(kViewWidth, kViewHeight);
  area.show();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ticking->setText(QString::number(++ticks)); });
  timer.start(100);
  WaitForFirstPaint(*form);
  return MeasureIdle("qt idle", seconds);
}
