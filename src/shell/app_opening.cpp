// SPDX-License-Identifier: MIT
#include "shell/app_opening.h"

#include "appfile/startup_settings.h"
#include "platform/app_path.h"
#include "shell/recent_applications.h"

namespace korset::ui {

// Settles which application is played and loads it. The user is asked only if no path was given,
// the run is not headless and the current directory holds no regular start-up settings file; an
// error in that test counts as no file. OpenApplication uses a result read earlier or calls
// TryApplication, and loops only while the user is being asked.
bool AsksForApplication(const Options& options) {
  if (options.app_path || options.headless) return false;
  std::optional<std::filesystem::path> ini = AppPath(".", kStartupSettingsFile);
  std::error_code ec;
  return !ini || !std::filesystem::is_regular_file(*ini, ec);
}

TriedApplication TryApplication(const std::filesystem::path& named, const Codec& codec) {
  TriedApplication tried{named, OpenedApplication{}, std::nullopt};
  const AppTarget target = TargetOfPath(named);
  tried.problem = LoadApplicationOf(target, codec, tried.opened->app, tried.opened->app_file);
  // On return either opened or problem is set, never both, so a half-filled application does not
  // get out.
  if (tried.problem)
    tried.opened.reset();
  else
    tried.opened->dir = target.dir;
  return tried;
}

std::optional<OpenedApplication> OpenApplication(const Options& options, bool ask, AppOpening& with,
                                                 bool& failed) {
  failed = false;
  for (;;) {
    TriedApplication tried;
    if (!ask && with.tried) {
      tried = std::move(*with.tried);
      // A moved-from optional still holds a value, so without the reset a later call would take
      // the emptied result.
      with.tried.reset();
    } else {
      std::filesystem::path named = options.app_path.value_or(".");
      if (ask) {
        std::optional<QString> chosen = with.choose();
        if (!chosen) return std::nullopt;
        named = chosen->toStdString();
      }
      tried = TryApplication(named, options.codec);
    }
    failed = tried.problem.has_value();
    if (!tried.problem) {
      if (with.recent) with.recent->Add(QString::fromStdString(tried.named.string()));
      return std::move(tried.opened);
    }
    with.tell(*tried.problem);
    if (!ask) return std::nullopt;
  }
}

}  // namespace korset::ui
