// SPDX-License-Identifier: MIT
// Start-up to the first frame, as wall time of whole processes: the player
// on a tiny application against qt_hello_first_frame. The player runs
// headless with a script that only closes; the script runs once the window
// is shown and its first paint has been let through, so the process ends
// right after its first frame. Both run on the offscreen platform.
// Usage: korset_startup_bench [RUNS] (default 20; the programs alternate,
// and the best and the median of each are printed).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

constexpr const char* kTinyApp =
    R"(header: {title: Tiny, width: 300, height: 200, red: 10, green: 120, blue: 200}
string_vars: [{name: hello, text: Hello}]
controls:
  - {name: greeting, form_name: MAIN_WINDOW, kind: label, content: hello, visible: 1, x: 100, y: 80, width: 100, height: 20}
)";

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The wall time of one run of `args`, in milliseconds; exits on a failed run.
double TimeRun(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const double start = Now();
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
      waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "failed: %s\n", args[0].c_str());
    std::exit(1);
  }
  const double ms = (Now() - start) * 1e3;
  posix_spawn_file_actions_destroy(&actions);
  return ms;
}

struct Program {
  const char* label;
  std::vector<std::string> args;
  std::vector<double> ms;
  double Best() const { return *std::min_element(ms.begin(), ms.end()); }
  double Median() const {
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  korset::testing::TempDir dir("startup");
  dir.Write("app.yaml", kTinyApp);
  dir.Write("SS01.INI", "Data=app.dat\r\n");
  dir.Write("close.script", "close\n");
  const std::string d = dir.path().string();
  const std::string build =
      std::string(KORSET_TOOL_PATH) + " build " + d + "/app.yaml -o " + d + "/app.dat";
  if (std::system(build.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", build.c_str());
    return 1;
  }

  std::vector<Program> programs = {
      {"korset first frame", {KORSET_PATH, "--headless", "--script", d + "/close.script", d}, {}},
      {"qt hello first frame", {QT_HELLO_PATH}, {}},
      {"korset --version (loading only)", {KORSET_PATH, "--version"}, {}},
      {"qt hello --no-window (loading only)", {QT_HELLO_PATH, "--no-window"}, {}},
  };
  for (Program& p : programs) TimeRun(p.args);  // warm the page cache
  for (int i = 0; i < runs; ++i)
    for (Program& p : programs) p.ms.push_back(TimeRun(p.args));

  for (const Program& p : programs)
    std::printf("%-36s best %7.1f ms  median %7.1f ms\n", p.label, p.Best(), p.Median());
  std::printf("first frame, korset / qt hello: best %.2fx  median %.2fx\n",
              programs[0].Best() / programs[1].Best(), programs[0].Median() / programs[1].Median());
  return 0;
}
