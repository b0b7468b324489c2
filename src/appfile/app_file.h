// SPDX-License-Identifier: MIT
#pragma once

// Reading and writing the binary application file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "appfile/application.h"
#include "platform/engine_error.h"
#include "platform/string_table.h"

namespace korset {

struct LoadOptions {
  /// Keep the bytes that decoding does not reproduce (the authoring tool's
  /// round trip); the player leaves this off.
  bool keep_raw = false;
};

/// Decodes a whole application file held in memory into `app`; nullopt when
/// it loaded. A file that is truncated or inconsistent gives error 2, its
/// reason saying what was wrong and where (the error names no file), and
/// leaves `app` empty.
std::optional<EngineError> LoadApplicationBytes(std::string_view bytes, Application& app,
                                                const LoadOptions& options = {});

/// Opens and loads an application file, as LoadApplicationBytes; a file that
/// cannot be opened gives error 2 too. The error names `path`.
std::optional<EngineError> LoadApplicationFile(const std::filesystem::path& path, Application& app,
                                               const LoadOptions& options = {});

/// The file bytes of `app`: the inverse of loading with keep_raw.
std::string EncodeApplicationFile(const Application& app);

}  // namespace korset
