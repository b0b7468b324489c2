// SPDX-License-Identifier: MIT
#pragma once

// Reading and writing the binary application file.

#include <filesystem>
#include <string>
#include <string_view>

#include "appfile/application.h"
#include "platform/string_table.h"

namespace korset {

struct LoadOptions {
  /// Keep the bytes that decoding does not reproduce (the authoring tool's
  /// round trip); the player leaves this off.
  bool keep_raw = false;
};

struct LoadResult {
  bool ok = false;
  int error_id = 0;     ///< error-box id when !ok
  std::string message;  ///< what was wrong and where, for authors and logs
  explicit operator bool() const { return ok; }
};

/// Decodes a whole application file held in memory into `app`.
LoadResult LoadApplicationBytes(std::string_view bytes, Application& app,
                                const LoadOptions& options = {});

/// Opens and loads an application file. A file that cannot be opened, or
/// that is truncated or inconsistent, gives error 2.
LoadResult LoadApplicationFile(const std::filesystem::path& path, Application& app,
                               const LoadOptions& options = {});

/// The file bytes of `app`: the inverse of loading with keep_raw.
std::string EncodeApplicationFile(const Application& app);

}  // namespace korset
