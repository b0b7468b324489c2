// SPDX-License-Identifier: MIT
// korset: plays an application made with the authoring tool.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/player_app.h"

int main(int argc, char** argv) {
  // A write past the file-size limit then fails with EFBIG, and the save
  // that made it says so, instead of the signal ending the player mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  using korset::ui::CommandLine;
  CommandLine line = korset::ui::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.then) {
    case CommandLine::Then::Help:
      std::fputs(std::string(korset::ui::UsageText()).c_str(), stdout);
      return 0;
    case CommandLine::Then::Version:
      std::printf("korset %s\n", KORSET_VERSION);
      return 0;
    case CommandLine::Then::Fail:
      std::fprintf(stderr, "korset: %s\n", line.error.c_str());
      return 2;
    case CommandLine::Then::Run:
      break;
  }
  return korset::ui::RunPlayer(line.options);
}
