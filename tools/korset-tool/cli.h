// SPDX-License-Identifier: MIT
#pragma once

// Command-line plumbing shared by the tool's commands.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec.h"

namespace korset::tool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;  ///< check found errors
inline constexpr int kExitFailure = 2;   ///< bad usage or bad input

struct CommandLine {
  std::vector<std::string> positional;
  std::optional<std::string> output;  ///< -o / --output
  Codec codec;
  bool help = false;
  bool vars = false;
};

/// Parses the arguments after the command name. Returns an error text for
/// an unknown option or a missing value.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& cl);

int RunDump(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunBuild(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunCheck(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace korset::tool
