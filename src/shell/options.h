// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec.h"

namespace korset::ui {

/// How bitmaps are enlarged when the player is scaled.
enum class ScaleFilter { Smooth, Pixel };

/// The player's command line.
struct Options {
  /// What the user named: an application folder, its SS01.INI or its
  /// application file; none to look in the current directory first.
  std::optional<std::filesystem::path> app_path;
  std::filesystem::path app_dir;                ///< the application directory, once chosen
  bool headless = false;                        ///< no display; boxes and dialogs never block
  std::optional<std::filesystem::path> script;  ///< drive the application from a script
  bool trace = false;                           ///< every name run and action executed, on stderr
  /// A headless run may use files outside the application's folder.
  bool allow_outside_files = false;
  bool fullscreen = false;  ///< the main window fills the screen
  int scale = 1;            ///< whole-number enlargement of everything drawn
  bool scale_fit = false;   ///< --scale fit: the largest scale at which the window fits the screen
  ScaleFilter scale_filter = ScaleFilter::Smooth;
  std::vector<std::string> qt_arguments;  ///< Qt's own options (-platform, -style), passed on
  Codec codec;
};

}  // namespace korset::ui
