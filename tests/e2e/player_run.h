// SPDX-License-Identifier: MIT
#pragma once

// What the end-to-end tests share: an application built from YAML into a
// directory, and a program run with its status and output caught.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace korset::e2e {

struct Played {
  int status;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

/// Runs the shell command `cmd` without input, its standard output and
/// error caught in the files "out" and "err" of `scratch`.
inline Played RunCaught(const std::string& cmd, const std::filesystem::path& scratch) {
  const std::filesystem::path out = scratch / "out", err = scratch / "err";
  const std::string full = cmd + " >" + out.string() + " 2>" + err.string() + " </dev/null";
  const int raw = std::system(full.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
}

/// Writes `yaml` to app.yaml in `dir` with an SS01.INI naming app.dat, and
/// builds app.dat from it.
inline void BuildApplication(const testing::TempDir& dir, const std::string& yaml) {
  dir.Write("app.yaml", yaml);
  dir.Write("SS01.INI", "Data=app.dat\r\n");
  const std::string cmd = std::string(KORSET_TOOL_PATH) + " build " +
                          (dir.path() / "app.yaml").string() + " -o " +
                          (dir.path() / "app.dat").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

}  // namespace korset::e2e
