// SPDX-License-Identifier: MIT
#pragma once

// The faces UI tests measure, whatever the desktop has installed: a
// fontconfig configuration of the test run's own that knows only the
// faces the player substitutes for the ones applications name, rendered
// one fixed way. Set before Qt starts, so that every font Qt finds is one
// of them.

#include <filesystem>
#include <string>

namespace korset::ui::testing {

/// Writes the configuration into `dir` and points fontconfig at it. False,
/// with `problem` saying why, when the faces are not in `font_dir`.
bool PinFonts(const std::filesystem::path& dir, const std::filesystem::path& font_dir,
              std::string& problem);

}  // namespace korset::ui::testing
