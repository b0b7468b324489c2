// SPDX-License-Identifier: MIT
#include "images/animation_list.h"

#include "appfile/limits.h"
#include "platform/line_list.h"
#include "platform/safe_file.h"

namespace korset {

// Splits a list into frame names by handing the bytes to the shared line reader with this format's
// rules; loading caps how much is read from disk.
std::vector<std::string> ReadAnimationList(std::string_view bytes) {
  return ReadLineList(bytes, kAnimationListRules);
}

std::optional<std::vector<std::string>> LoadAnimationList(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes, limits::kMaxAnimationListFile)) return std::nullopt;
  return ReadAnimationList(bytes);
}

}  // namespace korset
