// SPDX-License-Identifier: MIT
// The plain Qt program the player's start-up is read against: one window
// that quits at its first paint. With --no-window it returns before
// creating the QApplication, which leaves the cost of loading the program
// and its libraries alone.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class HelloWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawText(rect(), Qt::AlignCenter, "Hello");
    if (!painted_) QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    painted_ = true;
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--no-window") == 0) return 0;
  QApplication app(argc, argv);
  HelloWindow w;
  w.setWindowTitle("Hello");
  w.resize(300, 200);
  w.show();
  return QApplication::exec();
}
