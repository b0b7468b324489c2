// SPDX-License-Identifier: MIT
// korset: plays an application made with the authoring tool.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/player_app.h"

namespace {

constexpr const char* kUsage =
    "Usage: korset [OPTIONS] [DIR]\n\n"
    "Plays the application of DIR (default: the current directory), whose\n"
    "SS01.INI names the application file.\n\n"
    "Options:\n"
    "  --headless        run without a display; message boxes and file dialogs\n"
    "                    never block: they are logged and answered from the script\n"
    "  --script FILE     drive the application from a script (see the README)\n"
    "  --trace           print every name run and every action executed (stderr)\n"
    "  --codepage CP     code page of the application's texts (default windows-1252)\n"
    "  -h, --help        this help\n"
    "  --version         the player's version\n";

}  // namespace

int main(int argc, char** argv) {
  korset::ui::Options options;
  bool dir_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "korset: %s needs %s\n", a.c_str(), what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("korset %s\n", KORSET_VERSION);
      return 0;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--trace") {
      options.trace = true;
    } else if (a == "--script") {
      options.script = value("a script file");
    } else if (a == "--codepage") {
      const char* cp = value("a code page");
      auto codec = korset::Codec::ByName(cp);
      if (!codec) {
        std::fprintf(stderr, "korset: unknown code page '%s' (known: %s)\n", cp,
                     std::string(korset::Codec::KnownNames()).c_str());
        return 2;
      }
      options.codec = *codec;
    } else if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "korset: unknown option %s (see korset --help)\n", a.c_str());
      return 2;
    } else if (dir_given) {
      std::fprintf(stderr, "korset: one application directory only (see korset --help)\n");
      return 2;
    } else {
      options.app_dir = a;
      dir_given = true;
    }
  }
  if (!dir_given) options.app_dir = ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(options.app_dir, ec)) {
    std::fprintf(stderr, "korset: %s is not a directory\n", options.app_dir.string().c_str());
    return 2;
  }
  return korset::ui::RunPlayer(options);
}
