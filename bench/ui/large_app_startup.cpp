// SPDX-License-Identifier: MIT
// A large application's start-up to its first frame, as wall time of whole
// processes: about 50 MB of records (a main form of 2,000 labels, buttons
// and edits, each over a variable of its own, 100,000 more values and
// 350,000 actions), run by the player as `korset --headless --script
// close.script DIR`, against qt_large_first_frame reading the same file and
// building the same widgets. Goal: the player at most 1.5 times the plain
// program. (What the loaded records hold against the file's size is
// LoadApplicationFile's held_per_file_byte in korset_bench.)
// Usage: korset_large_startup_bench [RUNS] (default 10); KORSET_PLAYER names
// another build of the player to measure instead, to read a change against.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "appfile/app_file.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/mixed_form.h"
#include "ui/process_timing.h"

namespace {

constexpr int kControls = 2000;
constexpr int kValues = 100000;
constexpr int kActions = 350000;

}  // namespace

int main(int argc, char** argv) {
  using namespace korset;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::TempDir dir("large_startup");
  Application app =
      bench::MixedFormApp(kControls, dir, bench::kSimpleKinds, bench::Variables::OwnEach);
  for (int i = 0; i < kValues; ++i)
    app.int_vars.push_back(testing::MakeIntVar("V" + std::to_string(i), i));
  for (int i = 0; i < kActions; ++i)
    app.actions.push_back(testing::MakeAction("RUN" + std::to_string(i / 10), 1,
                                              "S" + std::to_string(i % kControls), "operand"));
  const std::string bytes = EncodeApplicationFile(app);
  dir.Write("app.dat", bytes);
  dir.Write("SS01.INI", "Data=app.dat\r\n");
  dir.Write("close.script", "close\n");
  const std::string d = dir.path().string();
  std::printf("application file: %.1f MB, %d controls\n", static_cast<double>(bytes.size()) / 1e6,
              kControls);

  const char* other = std::getenv("KORSET_PLAYER");
  const std::string player = other ? other : KORSET_PATH;
  std::vector<bench::Program> programs = {
      {"korset first frame", {player, "--headless", "--script", d + "/close.script", d}, {}},
      {"qt first frame", {QT_LARGE_PATH, d + "/app.dat", std::to_string(kControls)}, {}},
  };
  bench::MeasureAlternating(programs, runs);
  bench::PrintRatio("first frame, korset / qt", programs[0], programs[1]);
  return 0;
}
