// SPDX-License-Identifier: MIT
// The plain Qt program the player's browser start-up is read against: one
// QWebEngineView showing the local page FILE, quitting once it has loaded.
// It asks the browser engine for what the player asks in a headless run.
// Usage: qt_web_first_page FILE

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qt_web_first_page FILE\n");
    return 2;
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QWebEngineView view;
  view.resize(480, 330);
  QObject::connect(&view, &QWebEngineView::loadFinished, &app,
                   [](bool ok) { QCoreApplication::exit(ok ? 0 : 1); });
  view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  view.show();
  return QApplication::exec();
}
