// SPDX-License-Identifier: MIT
// The plain Qt program the player's dialog is read against: a QDialog
// holding a QScrollArea with 300 plain widgets (labels, push buttons and
// line edits in the grid's cells), shown to its first paint and closed,
// 200 times. Usage: qt_dialog_open_close [ROUNDS] [CONTROLS].

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstdlib>

#include "ui/first_paint.h"
#include "ui/grid.h"
#include "ui/open_close.h"
#include "ui/qt_simple_widgets.h"

int main(int argc, char** argv) {
  using namespace korset::bench;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const int n = argc > 2 ? std::atoi(argv[2]) : 300;
  UseOffscreenPlatform();
  QApplication qapp(argc, argv);
  QWidget main_window;
  main_window.resize(kViewWidth, kViewHeight);
  main_window.show();
  WaitForFirstPaint(main_window);

  QDialog* dialog = nullptr;
  auto open = [&] {
    dialog = new QDialog(&main_window);
    dialog->resize(kViewWidth, kViewHeight);
    auto* area = new QScrollArea(dialog);
    auto* form = new QWidget;
    form->resize(FormWidth(), FormHeight(n));
    AddLabelsButtonsEdits(form, n, 0, {"Label", "Button", "Edit"});
    area->setWidget(form);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    dialog->show();
    WaitForFirstPaint(*form);
  };
  auto close = [&] {
    dialog->close();
    dialog->deleteLater();
    dialog = nullptr;
  };
  const OpenCloseResult r = MeasureOpenClose(rounds, open, close);
  PrintOpenClose("qt dialog", r, rounds);
  return 0;
}
