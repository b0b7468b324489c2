// SPDX-License-Identifier: MIT
#include "browser/browser_module.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace korset::ui {

BrowserModule::~BrowserModule() = default;

void BrowserModule::PrepareProcess(bool headless) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (headless) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
      flags += flags.isEmpty() ? "--disable-gpu" : " --disable-gpu";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  }
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QStringList BrowserModule::DefaultDirs() {
  const QString dir = QCoreApplication::applicationDirPath();
  return {dir, QDir::cleanPath(dir + "/../lib/korset")};
}

BrowserEngine* BrowserModule::engine() {
  if (tried_) return engine_.get();
  tried_ = true;
  for (const QString& dir : dirs_) {
    // Never unloaded: the views' code lives in the module until the end.
    QLibrary module(dir + "/korset_browser");
    if (!module.load()) continue;
    auto create = reinterpret_cast<BrowserEngineFactory>(module.resolve(kBrowserEngineFactory));
    if (BrowserEngine* engine = create ? create() : nullptr) {
      engine_.reset(engine);
      break;
    }
  }
  return engine_.get();
}

}  // namespace korset::ui
