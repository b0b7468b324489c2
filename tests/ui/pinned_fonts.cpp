// SPDX-License-Identifier: MIT
#include "ui/pinned_fonts.h"

#include <cstdlib>
#include <fstream>

namespace korset::ui::testing {
namespace {

// The families the player's substitutions name, and the generic ones Qt
// asks for when a family is not there.
constexpr const char* kFaces[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                  "LiberationSerif-Regular.ttf", "LiberationMono-Regular.ttf"};
// Each row is a generic name and the family that answers for it. The bold file needs no row, being
// a style of Liberation Sans.
constexpr const char* kGeneric[][2] = {
    {"sans-serif", "Liberation Sans"},
    {"serif", "Liberation Serif"},
    {"monospace", "Liberation Mono"},
};

// Returns a complete configuration with no include, so fontconfig finds fonts in `font_dir` alone
// and the machine's own fonts cannot change a measured width.
std::string Configuration(const std::filesystem::path& font_dir,
                          const std::filesystem::path& cache_dir) {
  std::string xml =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n"
      "  <dir>" +
      font_dir.string() + "</dir>\n  <cachedir>" + cache_dir.string() + "</cachedir>\n";
  // With prefer, the family goes ahead of the generic name in the search: a request for serif
  // tries Liberation Serif first. The "same" binding gives it the strength of the name it matched.
  for (const auto& [generic, family] : kGeneric)
    xml += std::string("  <alias binding=\"same\"><family>") + generic +
           "</family><prefer><family>" + family + "</family></prefer></alias>\n";
  // Rendered as a plain desktop renders them: grey antialiasing, slight
  // hinting, no subpixel colours that a user's settings might ask for.
  xml +=
      "  <match target=\"font\">\n"
      "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
      "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
      "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
      "    <edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>\n"
      "    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
      "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>\n"
      "  </match>\n"
      "</fontconfig>\n";
  return xml;
}

}  // namespace

// Call this before anything in the process loads fontconfig, which reads these variables when it
// initialises. `dir` must already exist, as opening a stream creates no directories. `problem` is
// set only when the result is false, and the environment is then left as it was.
bool PinFonts(const std::filesystem::path& dir, const std::filesystem::path& font_dir,
              std::string& problem) {
  for (const char* face : kFaces) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(font_dir / face, ec)) {
      problem = (font_dir / face).string() + " is missing (scripts/setup installs it)";
      return false;
    }
  }
  const std::filesystem::path file = dir / "fonts.conf";
  std::ofstream out(file);
  out << Configuration(font_dir, dir / "cache");
  // Closing flushes the buffer, so the test below catches a late write error as well as a failed
  // open.
  out.close();
  if (!out) {
    problem = "cannot write " + file.string();
    return false;
  }
  setenv("FONTCONFIG_FILE", file.c_str(), 1);
  // An inherited search path or system root could send fontconfig to other directories than those
  // written above.
  unsetenv("FONTCONFIG_PATH");
  unsetenv("FONTCONFIG_SYSROOT");
  return true;
}

}  // namespace korset::ui::testing
