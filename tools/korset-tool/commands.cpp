// SPDX-License-Identifier: MIT
// The tool's commands: dump, build and check.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "appfile/app_file.h"
#include "appfile/startup_settings.h"
#include "check.h"
#include "cli.h"
#include "platform/safe_file.h"
#include "yaml_fields.h"
#include "yaml_io.h"

namespace korset::tool {
namespace fs = std::filesystem;

// Fills `cl` as it goes, so after an error it holds whatever was parsed before. A repeated option
// overwrites its earlier value, except for events and positional arguments, which accumulate. The
// number of positional arguments is left for each command to judge.
std::optional<std::string> ParseCommandLine(const std::string& command,
                                            const std::vector<std::string>& args, CommandLine& cl) {
  // Options guarded by `run` fall through to the "unknown option" branch for every other command,
  // so `dump --trace` is refused rather than ignored.
  const bool run = command == "run";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fetches an option's value from either spelling. `--output=a=b` splits at the first '=' and
    // yields "a=b"; `-o x` takes the next argument and advances `i`, so that the main loop doesn't
    // read "x" as a positional. The next argument is taken even when it starts with a dash. The
    // result is false only when no argument is left; `--event=` succeeds with an empty string.
    auto value = [&](std::string& into) -> bool {
      if (auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
        into = a.substr(eq + 1);
        return true;
      }
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "-h" || a == "--help") {
      cl.help = true;
    } else if (a == "-o" || a == "--output" || a.starts_with("--output=")) {
      if (!value(v)) return "option " + a + " needs a file name";
      cl.output = v;
    } else if (a == "--codepage" || a.starts_with("--codepage=")) {
      if (!value(v)) return "option --codepage needs a code page";
      auto codec = Codec::ByName(v);
      if (!codec)
        return "unknown code page '" + v + "' (known: " + std::string(Codec::KnownNames()) + ")";
      cl.codec = *codec;
    } else if (run && (a == "--event" || a.starts_with("--event="))) {
      if (!value(v)) return "option --event needs a name";
      // Both event options append to one list, with the flag telling them apart, because their
      // order relative to each other must survive.
      cl.events.push_back({v, false});
    } else if (run && (a == "--right-click" || a.starts_with("--right-click="))) {
      if (!value(v)) return "option --right-click needs a list box name";
      cl.events.push_back({v, true});
    } else if (run && (a == "--script" || a.starts_with("--script="))) {
      // The empty test catches `--script=`, which `value` itself accepts.
      if (!value(v) || v.empty()) return "option --script needs a script file";
      cl.script = v;
    } else if (run && a == "--vars") {
      cl.vars = true;
    } else if (run && a == "--controls") {
      cl.controls = true;
    } else if (run && a == "--trace") {
      cl.trace = true;
    } else if (run && a == "--no-open") {
      cl.no_open = true;
    } else if (run && (a == "--max-steps" || a.starts_with("--max-steps="))) {
      if (!value(v)) return "option --max-steps needs a number";
      char* end = nullptr;
      cl.max_steps = std::strtol(v.c_str(), &end, 10);
      // `end` stops at the first character that is not part of the number, so "12x" is refused, as
      // are "0" and "-5". A number too large for `long` is clamped by strtol to the largest one
      // and passes as a very high limit.
      if (v.empty() || *end != '\0' || cl.max_steps <= 0)
        return "option --max-steps needs a positive number";
    } else if (a == "--") {
      // After `--` the rest is positional even if it starts with a dash. The inner loop runs `i`
      // to the end, which also finishes the outer one.
      for (++i; i < args.size(); ++i) cl.positional.push_back(args[i]);
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option " + a;
    } else {
      // A lone "-" lands here too, since the option test above asks for more than one character.
      cl.positional.push_back(a);
    }
  }
  return std::nullopt;
}

namespace {

/// The author's description of an application: far larger than any, so that
/// only a file that is no description (a disk image named by mistake) is refused.
constexpr std::uint64_t kMaxYamlFile = std::uint64_t{1} << 30;

// Prints the failure itself, so callers only have to turn false into an exit status.
bool WriteOutput(const fs::path& path, std::string_view data, std::ostream& err) {
  if (std::optional<EngineError> failed = ReplaceFileContents(path, data)) {
    err << "korset-tool: " << failed->Detail() << "\n";
    return false;
  }
  return true;
}

bool WantsOnePath(const CommandLine& cl, const char* command, std::ostream& err) {
  if (cl.positional.size() == 1) return true;
  err << "korset-tool " << command << ": "
      << (cl.positional.empty() ? "missing the input" : "too many arguments")
      << " (see korset-tool " << command << " --help)\n";
  return false;
}

}  // namespace

// Help is answered before the path count is checked, so `--help` works without an input; build and
// check do the same.
int RunDump(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool dump APPFILE|APPDIR [-o OUT.yaml] [--codepage CP]\n\n"
           "Writes every section of an application file as YAML (to standard output\n"
           "unless -o is given), with the fields that differ from what build gives a\n"
           "field left out. Texts are decoded from the code page (default\n"
           "windows-1252). Building the YAML gives back the same file byte for byte.\n";
    return kExitOk;
  }
  if (!WantsOnePath(cl, "dump", err)) return kExitFailure;
  Application app;
  fs::path app_file;
  // The `true` asks LoadGiven to keep raw data; check, which writes no application back, passes
  // false.
  if (!LoadGiven(cl.positional[0], cl.codec, true, app, app_file, err)) return kExitFailure;
  std::string yaml = DumpApplicationYaml(app, cl.codec, app_file.filename().string());
  if (!cl.output) {
    out << yaml;
    // The stream's state after writing decides the status, so a failed write that it has noticed
    // is not reported as success.
    return out ? kExitOk : kExitFailure;
  }
  return WriteOutput(*cl.output, yaml, err) ? kExitOk : kExitFailure;
}

// Reads the YAML, builds the application, encodes it and loads the bytes again, and writes only
// after all of that has succeeded.
int RunBuild(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool build IN.yaml -o APPFILE [--codepage CP]\n\n"
           "Builds an application file from YAML (as written by dump). Omitted fields\n"
           "are zero or empty, except those the designer fills for a new form or\n"
           "control (see korset-tool explain defaults); a string variable's size and a\n"
           "text variable's length follow from their text unless given; action and\n"
           "control kinds may be written by name or number. Texts are encoded in the\n"
           "code page (default windows-1252).\n";
    return kExitOk;
  }
  if (!WantsOnePath(cl, "build", err)) return kExitFailure;
  if (!cl.output) {
    err << "korset-tool build: missing -o APPFILE\n";
    return kExitFailure;
  }
  const std::string& input = cl.positional[0];
  std::string yaml;
  if (!ReadWholeFile(input, yaml, kMaxYamlFile)) {
    err << "korset-tool: cannot read " << input << "\n";
    return kExitFailure;
  }
  Application app;
  try {
    app = BuildApplicationFromYaml(yaml, cl.codec);
  } catch (const BuildError& e) {
    // A line of 0 or less means the error has no position: "in.yaml:12: ..." with a line,
    // "in.yaml: ..." without.
    err << input << ":" << (e.line > 0 ? std::to_string(e.line) + ":" : "") << " " << e.what()
        << "\n";
    return kExitFailure;
  }
  std::string bytes = EncodeApplicationFile(app);
  // Whatever the YAML said, what we write must be a file the player loads.
  Application check;
  // Must stay ahead of WriteOutput: a result that fails to load then leaves a file already at the
  // output path as it was. `check` is only a target for the load and is dropped.
  if (std::optional<EngineError> failed = LoadApplicationBytes(bytes, check)) {
    err << input << ": the result would not load: " << failed->reason << "\n";
    return kExitFailure;
  }
  return WriteOutput(*cl.output, bytes, err) ? kExitOk : kExitFailure;
}

int RunCheck(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool check APPDIR|APPFILE [--codepage CP]\n\n"
           "Lints an application: duplicate names, names referenced but defined\n"
           "nowhere, asset files missing from the application directory, database\n"
           "record sizes that differ from their fields. One finding per line;\n"
           "exit status 1 when any finding is an error.\n";
    return kExitOk;
  }
  if (!WantsOnePath(cl, "check", err)) return kExitFailure;
  Application app;
  fs::path app_file;
  if (!LoadGiven(cl.positional[0], cl.codec, false, app, app_file, err)) return kExitFailure;
  // With an error code, is_directory returns false on failure instead of throwing, and the path is
  // then treated as a file.
  std::error_code ec;
  fs::path app_dir =
      fs::is_directory(cl.positional[0], ec) ? fs::path(cl.positional[0]) : app_file.parent_path();
  // A bare file name such as "demo.app" has an empty parent path, which stands for the current
  // directory.
  if (app_dir.empty()) app_dir = ".";
  bool errors = false;
  for (const Finding& f : CheckApplication(app, app_dir, cl.codec)) {
    out << FormatFinding(f) << "\n";
    // Warnings are printed but leave the status at 0; only an error makes it 1.
    errors = errors || f.severity == Severity::Error;
  }
  return errors ? kExitFindings : kExitOk;
}

}  // namespace korset::tool
