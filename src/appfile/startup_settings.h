// SPDX-License-Identifier: MIT
#pragma once

// The start-up settings file: its first key=value line names the
// application file; only the order of the lines matters, never the keys.

#include <string>
#include <string_view>

namespace korset {

inline constexpr const char* kStartupSettingsFile = "SS01.INI";
/// Longest line the reader holds (the line buffer is 2048 bytes).
inline constexpr std::size_t kMaxSettingsLine = 2047;
/// Longest application file name (the name buffer is 256 bytes).
inline constexpr std::size_t kMaxAppFileName = 255;

struct StartupSettings {
  bool ok = false;       ///< false: error 2 ("Couldn't read data file")
  std::string app_file;  ///< the first value, exactly as written
  std::string message;   ///< why the file was refused
};

/// Reads the settings from the bytes of the file. A file without any value
/// yields an empty name, which names no application file: not ok.
StartupSettings ReadStartupSettings(std::string_view bytes);

}  // namespace korset

#include <filesystem>
#include <optional>

#include "platform/codec.h"
#include "platform/engine_error.h"

namespace korset {

struct ApplicationLocation {
  std::filesystem::path app_file;  ///< when found
  std::string name;                ///< the name as SS01.INI gives it, its bytes unchanged
  /// When not found: error 2, the file that kept it from being found
  /// (SS01.INI) and what is wrong with that file.
  std::optional<EngineError> problem;
  std::string message;  ///< when not found: the line for authors ("cannot open DIR/SS01.INI")
  bool found() const { return !problem; }
};

/// The application file of the application directory `app_dir`: the first
/// value of its SS01.INI (the file name matched without regard to case),
/// named relative to the directory. Failing this is error 2.
ApplicationLocation LocateApplicationFile(const std::filesystem::path& app_dir, const Codec& codec);

}  // namespace korset
