// SPDX-License-Identifier: MIT
#include "browser/browser_module.h"

#include <unistd.h>

#include <QCoreApplication>

#include "modules/module_dirs.h"

namespace korset::ui {

BrowserModule::~BrowserModule() = default;

void BrowserModule::PrepareProcess(bool headless, bool browser_possible) {
  // The engine composes its pages in a context shared with the
  // application's; making that context at start loads a graphics driver,
  // which a player whose application has no browser is spared.
  if (browser_possible) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  auto add = [&flags](const QByteArray& flag) {
    if (!flags.contains(flag)) flags += flags.isEmpty() ? flag : " " + flag;
  };
  if (headless) add("--disable-gpu");
  // WebRTC sends its packets to any address a page names, past every rule
  // on requests; without UDP it has no STUN. The pages' part is in the module.
  add("--force-webrtc-ip-handling-policy=disable_non_proxied_udp");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QStringList BrowserModule::DefaultDirs() {
  return ModuleDirs();
}

BrowserEngine* BrowserModule::engine() {
  if (tried_) return engine_.get();
  tried_ = true;
  // Never unloaded: the views' code lives in the module until the end.
  auto create = reinterpret_cast<BrowserEngineFactory>(
      FindModuleFunction(dirs_, "korset_browser", kBrowserEngineFactory));
  if (create) engine_.reset(create());
  return engine_.get();
}

}  // namespace korset::ui
