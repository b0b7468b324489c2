// SPDX-License-Identifier: MIT
// Start-up to the first frame, as wall time of whole processes: the player
// on a tiny application against qt_hello_first_frame. The player runs
// headless with a script that only closes; the script runs once the window
// is shown and its first paint has been let through, so the process ends
// right after its first frame. Both run on the offscreen platform.
// Usage: korset_startup_bench [RUNS] (default 20; the programs alternate,
// and the best and the median of each are printed).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "ui/process_timing.h"

namespace {

using korset::bench::Program;

constexpr const char* kTinyApp =
    R"(header: {title: Tiny, width: 300, height: 200, red: 10, green: 120, blue: 200}
string_vars: [{name: hello, text: Hello}]
controls:
  - {name: greeting, form_name: MAIN_WINDOW, kind: label, content: hello, visible: 1, x: 100, y: 80, width: 100, height: 20}
)";

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  korset::testing::TempDir dir("startup");
  dir.Write("app.yaml", kTinyApp);
  dir.Write("SS01.INI", "Data=app.dat\r\n");
  dir.Write("close.script", "close\n");
  const std::string d = dir.path().string();
  if (!korset::bench::BuildApplication(d)) return 1;

  std::vector<Program> programs = {
      {"korset first frame", {KORSET_PATH, "--headless", "--script", d + "/close.script", d}, {}},
      {"qt hello first frame", {QT_HELLO_PATH}, {}},
      {"korset --version (loading only)", {KORSET_PATH, "--version"}, {}},
      {"qt hello --no-window (loading only)", {QT_HELLO_PATH, "--no-window"}, {}},
  };
  korset::bench::MeasureAlternating(programs, runs);
  korset::bench::PrintRatio("first frame, korset / qt hello", programs[0], programs[1]);
  return 0;
}
