// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/codec.h"

namespace korset::ui {

/// The player's command line.
struct Options {
  std::filesystem::path app_dir;                ///< the application directory
  bool headless = false;                        ///< no display; boxes and dialogs never block
  std::optional<std::filesystem::path> script;  ///< drive the application from a script
  bool trace = false;                           ///< every name run and action executed, on stderr
  Codec codec;
};

}  // namespace korset::ui
