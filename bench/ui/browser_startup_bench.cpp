// SPDX-License-Identifier: MIT
// What the browser costs at start-up, as wall time of whole processes:
// - the player on an application whose one control is a browser showing a
//   local page, until the page has loaded (its DLEND has run), against
//   qt_web_first_page showing the same page until it has loaded;
// - the demo (no browser) from the player with the browser module beside
//   it and from a copy of the player without it, which is what a build
//   without Qt WebEngine runs: the same player binary, no module.
// All run on the offscreen platform, the engine rendering in software.
// Usage: korset_browser_startup_bench [RUNS] (default 10)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "ui/process_timing.h"

namespace {

using korset::bench::Program;

constexpr const char* kBrowserApp =
    R"(header: {title: Web, width: 500, height: 350}
string_vars: [{name: start, text: page.html}]
int_vars: [{name: loaded}, {name: one, value: 1}]
controls:
  - {name: web, form_name: MAIN_WINDOW, kind: web_browser, content: start, option6: 1, visible: 1, x: 10, y: 10, width: 490, height: 340}
actions:
  - {name: web_DLEND, kind: var_add, target: one, operand: loaded}
)";

constexpr const char* kPage =
    "<html><head><title>Menu</title></head><body><h1>Coffee</h1>"
    "<p>Espresso, cappuccino, latte.</p></body></html>";

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // What the player sets for itself in a headless run, for the plain program.
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);

  korset::testing::TempDir dir("browser-startup");
  dir.Write("app.yaml", kBrowserApp);
  dir.Write("SS01.INI", "Data=app.dat\r\n");
  dir.Write("page.html", kPage);
  dir.Write("loaded.script", "wait-for var loaded 1\nclose\n");
  dir.Write("close.script", "close\n");
  const std::string d = dir.path().string();
  if (!korset::bench::BuildApplication(d)) return 1;
  // The player alone, without its modules.
  const fs::path bare = dir.path() / "bare" / "korset";
  fs::create_directories(bare.parent_path());
  fs::copy_file(KORSET_PATH, bare);

  std::vector<Program> programs = {
      {"korset browser, page loaded",
       {KORSET_PATH, "--headless", "--script", d + "/loaded.script", d},
       {}},
      {"qt web engine view, page loaded", {QT_WEB_PATH, d + "/page.html"}, {}},
      {"korset demo, browser module beside",
       {KORSET_PATH, "--headless", "--script", d + "/close.script", KORSET_DEMO_DIR},
       {}},
      {"korset demo, no browser module",
       {bare.string(), "--headless", "--script", d + "/close.script", KORSET_DEMO_DIR},
       {}},
  };
  korset::bench::MeasureAlternating(programs, runs);
  korset::bench::PrintRatio("page loaded, korset / qt web engine view", programs[0], programs[1]);
  korset::bench::PrintRatio("demo, with the module / without", programs[2], programs[3]);
  return 0;
}
