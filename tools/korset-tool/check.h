// SPDX-License-Identifier: MIT
#pragma once

// The authoring tool's lint: mistakes an author can make that the player
// would pass over in silence.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "appfile/application.h"
#include "platform/codec.h"

namespace korset::tool {

enum class Severity { Warning, Error };

struct Finding {
  Severity severity = Severity::Error;
  std::string section;    ///< YAML section key: "controls", "header", …
  std::size_t index = 0;  ///< 0-based position in the section
  std::string name;       ///< the record's name (UTF-8), empty for the header
  std::string message;    ///< UTF-8
};

/// Every finding for `app`, whose files live in `app_dir`, in section order.
std::vector<Finding> CheckApplication(const Application& app, const std::filesystem::path& app_dir,
                                      const Codec& codec);

/// One line: "section[index] name: message", with "warning: " or "error: "
/// before the message.
std::string FormatFinding(const Finding& f);

}  // namespace korset::tool
