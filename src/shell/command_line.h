// SPDX-License-Identifier: MIT
#pragma once

// The player's command line: GNU-style options (--name VALUE and
// --name=VALUE), Qt's own -platform and -style passed on, and at most one
// application.

#include <string>
#include <string_view>
#include <vector>

#include "shell/options.h"

namespace korset::ui {

struct CommandLine {
  enum class Then { Run, Help, Version, Fail };
  Then then = Then::Run;
  Options options;
  std::string error;  ///< with Fail: one line, without the program's name
};

/// Reads the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

/// What --help prints.
std::string UsageText();

/// The largest --scale.
inline constexpr int kMaxScale = 8;

}  // namespace korset::ui
