// SPDX-License-Identifier: MIT
#pragma once

// Opening the application to play: the one named on the command line, the
// current directory's, or the ones the user chooses until one starts.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "appfile/app_start.h"
#include "shell/options.h"

namespace korset::ui {

class RecentApplications;

struct OpenedApplication {
  Application app;
  std::filesystem::path dir;
  std::filesystem::path app_file;
};

struct AppOpening {
  /// Asks the user for an application: a path, or nullopt to give up.
  std::function<std::optional<QString>()> choose;
  /// Tells the user why the application did not start.
  std::function<void(const StartProblem&)> tell;
  /// Where an application that started is remembered; none for runs that
  /// no user played (--headless).
  RecentApplications* recent = nullptr;
};

/// Whether the player asks which application to play: nothing named on the
/// command line, no SS01.INI in the current directory, and a user to ask.
bool AsksForApplication(const Options& options);

/// Opens the application of `options`. When `ask`, the user is asked until
/// one starts; each failure is told. `failed` says on return whether the
/// last one tried did not start.
std::optional<OpenedApplication> OpenApplication(const Options& options, bool ask,
                                                 const AppOpening& with, bool& failed);

}  // namespace korset::ui
