// SPDX-License-Identifier: MIT
// The tool as a user runs it: real processes, real files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "appfile/app_file.h"
#include "support/sample_app.h"

namespace korset::tool {
namespace {
namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out;
  std::string err;
};

class ToolCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("korset-cli-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result Run(const std::string& args) {
    std::string cmd = std::string(KORSET_TOOL_PATH) + " " + args + " >" + (dir_ / "out").string() +
                      " 2>" + (dir_ / "err").string() + " </dev/null";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(dir_ / "out"), Read(dir_ / "err")};
  }

  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  void Write(const fs::path& p, const std::string& data) {
    std::ofstream f(p, std::ios::binary);
    f << data;
  }

  std::string Path(const std::string& name) { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(ToolCli, HelpVersionAndUsageErrors) {
  Result r = Run("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("korset-tool ", 0), 0u);
  for (const char* cmd : {"--help", "dump --help", "build --help", "check --help"}) {
    r = Run(cmd);
    EXPECT_EQ(r.status, 0) << cmd;
    EXPECT_NE(r.out.find("Usage: korset-tool"), std::string::npos) << cmd;
  }
  struct Bad {
    const char* args;
    const char* message;
  };
  for (const Bad& b : {Bad{"", "Usage"}, Bad{"frobnicate", "unknown command 'frobnicate'"},
                       Bad{"dump", "missing the input"}, Bad{"dump a b", "too many arguments"},
                       Bad{"dump --bogus x", "unknown option --bogus"},
                       Bad{"dump --codepage klingon x", "unknown code page 'klingon'"},
                       Bad{"build in.yaml", "missing -o"}}) {
    r = Run(b.args);
    EXPECT_EQ(r.status, 2) << b.args;
    EXPECT_NE(r.err.find(b.message), std::string::npos) << b.args << ": " << r.err;
  }
}

TEST_F(ToolCli, DumpBuildRoundTripThroughFiles) {
  const std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication());
  Write(dir_ / "app.dat", bytes);
  Result r = Run("dump " + Path("app.dat") + " -o " + Path("app.yaml"));
  ASSERT_EQ(r.status, 0) << r.err;
  r = Run("build " + Path("app.yaml") + " -o " + Path("again.dat"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Read(dir_ / "again.dat"), bytes);

  // Through the application directory and its settings file, to stdout.
  Write(dir_ / "ss01.ini", "Data=APP.DAT\r\nPath=C:\\elsewhere\r\n");
  r = Run("dump " + dir_.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Read(dir_ / "app.yaml"));
}

TEST_F(ToolCli, BrokenInputGivesOneClearLine) {
  std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication());
  Write(dir_ / "cut.dat", bytes.substr(0, bytes.size() / 2));
  Write(dir_ / "bad.yaml", "header:\n  title: ok\n  widht: 3\n");
  struct Case {
    std::string args;
    std::string message;
  };
  for (const Case& c : {Case{"dump " + Path("missing.dat"), "cannot open"},
                        Case{"dump " + Path("cut.dat"), "is cut short"},
                        Case{"dump " + dir_.string(), "SS01.INI"},
                        Case{"build " + Path("bad.yaml") + " -o " + Path("x.dat"),
                             Path("bad.yaml") + ":3: header: unknown key 'widht' (did you mean 'width'?)"},
                        Case{"build " + Path("missing.yaml") + " -o " + Path("x.dat"), "cannot read"}}) {
    Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "x.dat"));
}

}  // namespace
}  // namespace korset::tool
