// SPDX-License-Identifier: MIT
// korset-tool: the authoring tool of korset applications.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"

namespace {

// Entry point of the command line tool: it answers help and version requests, picks the function
// for the command and passes it the parsed options. Every command function has the same signature
// and returns the exit status of the process. Usage errors go to the error stream, requested help
// to the output.
constexpr const char* kUsage =
    "Usage: korset-tool COMMAND [OPTIONS]\n\n"
    "Commands:\n"
    "  dump APPFILE|APPDIR [-o OUT.yaml]   write an application file as YAML\n"
    "  build IN.yaml -o APPFILE            build an application file from YAML\n"
    "  check APPDIR|APPFILE                lint an application\n"
    "  run APPFILE|APPDIR [--event NAME]   run an application's logic without a desktop\n"
    "  new DIR                             write a starter application into DIR\n"
    "  explain [control|action|KIND|...]   the YAML format: records, fields, kinds\n\n"
    "Options:\n"
    "  --codepage CP   code page of the application's texts (default windows-1252)\n"
    "  -h, --help      help (also after a command)\n"
    "  --version       the tool's version\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace korset::tool;
  // A run's saves past the file-size limit fail and say so (EFBIG) instead
  // of the signal ending the tool mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  // The program's own name is dropped, so the command is the first element.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return kExitFailure;
  }
  const std::string command = args.front();
  if (command == "-h" || command == "--help" || command == "help") {
    std::cout << kUsage;
    return kExitOk;
  }
  if (command == "--version") {
    std::cout << "korset-tool " << KORSET_VERSION << "\n";
    return kExitOk;
  }
  using Runner = int (*)(const CommandLine&, std::ostream&, std::ostream&);
  // A new command needs an entry here and a line in kUsage. The null pointer marks an unknown name
  // and is caught before anything is parsed.
  Runner run = command == "dump"      ? RunDump
               : command == "build"   ? RunBuild
               : command == "check"   ? RunCheck
               : command == "run"     ? RunRun
               : command == "new"     ? RunNew
               : command == "explain" ? RunExplain
                                      : nullptr;
  if (!run) {
    std::cerr << "korset-tool: unknown command '" << command << "' (see korset-tool --help)\n";
    return kExitFailure;
  }
  CommandLine cl;
  std::vector<std::string> rest(args.begin() + 1, args.end());
  // Checked ahead of parsing, so --version after a known command is answered even when the other
  // arguments would be rejected.
  for (const std::string& a : rest) {
    if (a == "--version") {
      std::cout << "korset-tool " << KORSET_VERSION << "\n";
      return kExitOk;
    }
  }
  // A returned text is the error message; a command's --help is not handled here but by the
  // command itself through cl.help.
  if (auto error = ParseCommandLine(command, rest, cl)) {
    std::cerr << "korset-tool " << command << ": " << *error << "\n";
    return kExitFailure;
  }
  return run(cl, std::cout, std::cerr);
}
