// SPDX-License-Identifier: MIT
// Plays every folder of tests/scenarios through every front end that can
// play it, and compares each one's standard output with the folder's
// `expected`, line by line. A folder holds app.yaml (built to app.dat,
// named by an SS01.INI), the files the application uses, `script`, and
// `expected`. A front end that cannot play a scenario yet is listed below
// with the reason, and its run shows as skipped with that reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <sstream>

#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

namespace fs = std::filesystem;

enum class FrontEnd { Console, Headless };

struct Play {
  std::string scenario;
  FrontEnd front_end;
};

std::string Label(const Play& p) {
  return p.scenario + (p.front_end == FrontEnd::Console ? "_console" : "_headless");
}

// How gtest shows a play in the test's name and its messages.
void PrintTo(const Play& p, std::ostream* os) {
  *os << Label(p);
}

// What a front end cannot play yet, and why.
struct CannotPlay {
  const char* scenario;
  FrontEnd front_end;
  const char* why;
};
// Every front end plays every folder at present; a front end that cannot
// play one yet is listed here with the reason, and its play shows as skipped.
constexpr std::array<CannotPlay, 0> kCannotPlay{};

std::vector<Play> AllPlays() {
  // The folders the build found (it finds them again whenever one is added).
  std::vector<std::string> names;
  std::istringstream listed(KORSET_SCENARIO_NAMES);
  for (std::string n; listed >> n;) names.push_back(n);
  std::sort(names.begin(), names.end());
  std::vector<Play> plays;
  for (const std::string& n : names)
    for (FrontEnd f : {FrontEnd::Console, FrontEnd::Headless}) plays.push_back({n, f});
  return plays;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Scenario : public ::testing::TestWithParam<Play> {};

// The build's list of folders is the folders that are there.
TEST(Scenarios, TheRunnerPlaysEveryFolder) {
  std::set<std::string> on_disk, played;
  for (const fs::directory_entry& e : fs::directory_iterator(KORSET_SCENARIOS))
    if (e.is_directory()) on_disk.insert(e.path().filename().string());
  for (const Play& p : AllPlays()) played.insert(p.scenario);
  EXPECT_EQ(played, on_disk) << "rebuild e2e_tests to find the folders again";
  EXPECT_FALSE(played.empty());
}

TEST_P(Scenario, GivesTheExpectedLines) {
  const Play& play = GetParam();
  for (const CannotPlay& c : kCannotPlay)
    if (play.scenario == c.scenario && play.front_end == c.front_end) GTEST_SKIP() << c.why;

  // Each run in a copy of its own: the application may write its files.
  testing::TempDir dir("scenario");
  fs::copy(fs::path(KORSET_SCENARIOS) / play.scenario, dir.path(), fs::copy_options::recursive);
  e2e::BuildApplication(dir, e2e::ReadFile(dir.path() / "app.yaml"));
  const std::string script = (dir.path() / "script").string();
  const std::string cmd =
      play.front_end == FrontEnd::Console
          ? std::string(KORSET_TOOL_PATH) + " run " + (dir.path() / "app.dat").string() +
                " --script " + script
          : std::string(KORSET_PATH) + " --headless --script " + script + " " + dir.path().string();
  const e2e::Played r = e2e::RunCaught("cd " + dir.path().string() + " && " + cmd, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;

  const std::vector<std::string> got = Lines(r.out);
  const std::vector<std::string> want = Lines(e2e::ReadFile(dir.path() / "expected"));
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    const std::string g = i < got.size() ? got[i] : "<no line>";
    const std::string w = i < want.size() ? want[i] : "<no line>";
    EXPECT_EQ(g, w) << "line " << i + 1 << " of the output (expected:" << i + 1 << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, Scenario, ::testing::ValuesIn(AllPlays()),
                         [](const ::testing::TestParamInfo<Play>& p) { return Label(p.param); });

}  // namespace
}  // namespace korset
