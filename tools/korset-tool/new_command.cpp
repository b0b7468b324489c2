// SPDX-License-Identifier: MIT
// korset-tool new: a starter application in a new directory.

#include <filesystem>
#include <iostream>

#include "cli.h"
#include "platform/safe_file.h"
#include "starter_app.h"

namespace korset::tool {
namespace fs = std::filesystem;

// Writes the starter files into a new or empty directory and then prints the commands that build
// and play them. The directory is checked before the first write, so a refused one is left as it
// was. The files come from StarterFiles, and the printed paths are made from the same directory
// that was given.
int RunNew(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool new DIR\n\n"
           "Writes a starter application into DIR (made when it does not exist; an\n"
           "existing DIR must be empty): SS01.INI, app.yaml with a form, a label, an\n"
           "edit, buttons and a list, and the list's items file. It builds and plays\n"
           "as it is:\n"
           "  korset-tool build DIR/app.yaml -o DIR/APP.DAT && korset DIR\n";
    return kExitOk;
  }
  if (cl.positional.size() != 1) {
    err << "korset-tool new: "
        << (cl.positional.empty() ? "missing the directory" : "too many arguments")
        << " (see korset-tool new --help)\n";
    return kExitFailure;
  }
  const fs::path dir = cl.positional[0];
  std::error_code ec;
  // exists follows links and is false for one whose target is gone; is_symlink catches that case,
  // which is then refused as not being a directory.
  if (fs::exists(dir, ec) || fs::is_symlink(dir, ec)) {
    if (!fs::is_directory(dir, ec)) {
      err << "korset-tool new: " << dir.string() << " exists and is not a directory\n";
      return kExitFailure;
    }
    // A directory whose contents cannot be listed is refused as well.
    if (!fs::is_empty(dir, ec) || ec) {
      err << "korset-tool new: " << dir.string()
          << " is not empty; give a new or empty directory, nothing was written\n";
      return kExitFailure;
    }
  } else if (!fs::create_directories(dir, ec) || ec) {
    err << "korset-tool new: cannot make " << dir.string() << ": " << ec.message() << "\n";
    return kExitFailure;
  }
  // Stops at the first file that fails; files written before it stay in the directory.
  for (const StarterFile& f : StarterFiles()) {
    if (std::optional<EngineError> failed = ReplaceFileContents(dir / f.name, f.contents)) {
      err << "korset-tool: " << failed->Detail() << "\n";
      return kExitFailure;
    }
  }
  const std::string d = dir.string();
  out << "Wrote a starter application to " << d << "/:\n";
  // Reached after all files were written, so the list names nothing that is absent.
  for (const StarterFile& f : StarterFiles()) out << "  " << f.name << "\n";
  out << "Build it and play it:\n"
      << "  korset-tool build " << (dir / kStarterYaml).string() << " -o "
      << (dir / kStarterAppFile).string() << "\n"
      << "  korset " << d << "\n";
  return kExitOk;
}

}  // namespace korset::tool
