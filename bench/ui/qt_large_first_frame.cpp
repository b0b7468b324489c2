// SPDX-License-Identifier: MIT
// The plain Qt program a large application's start-up is read against: it
// reads the same application file whole, builds as many labels, push
// buttons and line edits as the application's main form holds, in the same
// cells, and quits at the form's first paint, as qt_hello_first_frame does.
// Usage: qt_large_first_frame FILE CONTROLS

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QTimer>
#include <cstdlib>

#include "ui/grid.h"
#include "ui/qt_simple_widgets.h"

namespace {

class QuitAtFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    }
    return QObject::eventFilter(o, e);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace korset::bench;
  if (argc < 3) return 2;
  QApplication app(argc, argv);
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QByteArray bytes = file.readAll();
  const int n = std::atoi(argv[2]);
  QScrollArea area;
  auto* form = new QWidget;
  form->resize(FormWidth(), FormHeight(n));
  AddLabelsButtonsEdits(form, n);
  QuitAtFirstPaint quit;
  form->installEventFilter(&quit);
  area.setWidget(form);
  area.resize(kViewWidth, kViewHeight);
  area.show();
  const int rc = QApplication::exec();
  return bytes.isEmpty() ? 1 : rc;
}
