// SPDX-License-Identifier: MIT
#pragma once

// Command-line plumbing shared by the tool's commands.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "appfile/application.h"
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
  // run
  /// One --event NAME or --right-click LISTBOX, in the order given.
  struct RunEvent {
    std::string name;
    bool right_click = false;
  };
  std::vector<RunEvent> events;
  /// --script FILE: played after the events.
  std::optional<std::string> script;
  bool vars = false;
  bool controls = false;
  bool trace = false;
  bool no_open = false;
  long max_steps = 100000;
};

/// Parses the arguments after the command name. Returns an error text for
/// an unknown option, one the command does not take, or a missing value.
std::optional<std::string> ParseCommandLine(const std::string& command,
                                            const std::vector<std::string>& args, CommandLine& cl);

int RunDump(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunBuild(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunCheck(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunRun(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunNew(const CommandLine& cl, std::ostream& out, std::ostream& err);
int RunExplain(const CommandLine& cl, std::ostream& out, std::ostream& err);

/// Loads an application given as its file or as its directory (through
/// SS01.INI); on failure prints one line to `err`.
bool LoadGiven(const std::string& given, const Codec& codec, bool keep_raw, Application& app,
               std::filesystem::path& app_file, std::ostream& err);

}  // namespace korset::tool
