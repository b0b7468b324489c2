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
  for (int i = 0; i < n; ++i) {
    const Kind kind = kSimpleKinds[static_cast<std::size_t>(i) % kSimpleKinds.size()];
    QWidget* w = nullptr;
    if (kind == Kind::Label)
      w = new QLabel("Caption", form);
    else if (kind == Kind::PushButton)
      w = new QPushButton("Caption", form);
    else
      w = new QLineEdit("Some text", form);
    const Cell c = CellOf(i, kind);
    w->setGeometry(c.x, c.y + kCellHeight, c.width, c.height);
  }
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
