// SPDX-License-Identifier: MIT
#pragma once

// Wall time of whole processes, for the start-up benchmarks (which build
// their applications with the authoring tool, KORSET_TOOL_PATH): each program
// runs to its end with its standard output and error discarded, and a
// failed run ends the benchmark.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace korset::bench {

inline double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

/// The wall time of one run of `args`, in milliseconds; exits on a failed run.
inline double TimeRun(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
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

/// A program measured over several runs.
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

/// Runs each program once to warm the page cache, then `runs` times each,
/// alternating, and prints the best and the median of each.
inline void MeasureAlternating(std::vector<Program>& programs, int runs) {
  for (Program& p : programs) TimeRun(p.args);
  for (int i = 0; i < runs; ++i)
    for (Program& p : programs) p.ms.push_back(TimeRun(p.args));
  for (const Program& p : programs)
    std::printf("%-40s best %7.1f ms  median %7.1f ms\n", p.label, p.Best(), p.Median());
}

/// Builds `dir`/app.yaml into `dir`/app.dat with the authoring tool; false,
/// said on standard error, when it fails.
inline bool BuildApplication(const std::string& dir) {
  const std::string build =
      std::string(KORSET_TOOL_PATH) + " build " + dir + "/app.yaml -o " + dir + "/app.dat";
  if (std::system(build.c_str()) == 0) return true;
  std::fprintf(stderr, "failed: %s\n", build.c_str());
  return false;
}

/// Prints how `a` compares with `b`.
inline void PrintRatio(const char* what, const Program& a, const Program& b) {
  std::printf("%s: best %.2fx  median %.2fx\n", what, a.Best() / b.Best(), a.Median() / b.Median());
}

}  // namespace korset::bench
