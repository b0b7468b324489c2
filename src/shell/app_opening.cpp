// SPDX-License-Identifier: MIT
#include "shell/app_opening.h"

#include "appfile/startup_settings.h"
#include "platform/app_path.h"
#include "shell/recent_applications.h"

namespace korset::ui {

bool AsksForApplication(const Options& options) {
  if (options.app_path || options.headless) return false;
  std::optional<std::filesystem::path> ini = AppPath(".", kStartupSettingsFile);
  std::error_code ec;
  return !ini || !std::filesystem::is_regular_file(*ini, ec);
}

std::optional<OpenedApplication> OpenApplication(const Options& options, bool ask,
                                                 const AppOpening& with, bool& failed) {
  failed = false;
  for (;;) {
    std::filesystem::path named = options.app_path.value_or(".");
    if (ask) {
      std::optional<QString> chosen = with.choose();
      if (!chosen) return std::nullopt;
      named = chosen->toStdString();
    }
    const AppTarget target = TargetOfPath(named);
    OpenedApplication opened;
    std::optional<StartProblem> problem =
        LoadApplicationOf(target, options.codec, opened.app, opened.app_file);
    failed = problem.has_value();
    if (!problem) {
      opened.dir = target.dir;
      if (with.recent) with.recent->Add(QString::fromStdString(named.string()));
      return opened;
    }
    with.tell(*problem);
    if (!ask) return std::nullopt;
  }
}

}  // namespace korset::ui
