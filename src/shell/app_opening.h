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

/// One attempt at the application `named`: what opened, or why not.
struct TriedApplication {
  std::filesystem::path named;
  std::optional<OpenedApplication> opened;
  std::optional<EngineError> problem;
};

/// Reads the application `named` (a folder, its SS01.INI or the
/// application file). Needs no QApplication: a named application is read
/// before Qt starts, so that what it holds can decide how Qt is set up.
TriedApplication TryApplication(const std::filesystem::path& named, const Codec& codec);

struct AppOpening {
  /// Asks the user for an application: a path, or nullopt to give up.
  std::function<std::optional<QString>()> choose;
  /// Tells the user why the application did not start.
  std::function<void(const EngineError&)> tell;
  /// Where an application that started is remembered; none for runs that
  /// no user played (--headless).
  RecentApplications* recent = nullptr;
  /// The named application, already read; taken instead of reading it
  /// again when the user is not asked.
  std::optional<TriedApplication> tried;
};

/// Whether the player asks which application to play: nothing named on the
/// command line, no SS01.INI in the current directory, and a user to ask.
bool AsksForApplication(const Options& options);

/// Opens the application of `options`. When `ask`, the user is asked until
/// one starts; each failure is told. `failed` says on return whether the
/// last one tried did not start.
std::optional<OpenedApplication> OpenApplication(const Options& options, bool ask, AppOpening& with,
                                                 bool& failed);

}  // namespace korset::ui
