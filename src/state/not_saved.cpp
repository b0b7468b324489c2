// SPDX-License-Identifier: MIT
#include "state/not_saved.h"

#include <cstdio>

#include "state/ask_user.h"

namespace korset {

// Words a failed save twice: briefly for the user's box, and with the failing step and its path
// for standard error.
std::string NotSavedText(const std::filesystem::path& file, const EngineError& why) {
  return "Couldn't save " + file.filename().string() + ": " + why.reason;
}

void SayNotSaved(Player& p, const std::filesystem::path& file, const EngineError& why,
                 SaveBox box) {
  const std::string step = why.step + " " + why.file.string();
  std::fprintf(stderr, "korset: couldn't save %s: %s (%s)\n", file.string().c_str(),
               why.reason.c_str(), step.c_str());
  std::fflush(stderr);
  // FirstFailedSaveOf also records the file, so the box kind is tested first; a save with None
  // must not use up the file's one box.
  if (box == SaveBox::Once && p.FirstFailedSaveOf(file)) AskNotSavedBox(p, NotSavedText(file, why));
}

}  // namespace korset
