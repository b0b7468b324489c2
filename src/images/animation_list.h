// SPDX-License-Identifier: MIT
#pragma once

// Animation lists "NAME.ANM": the bitmap file of each frame, one per line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korset {

/// The frame file names of an animation list: names up to each line feed
/// (carriage returns kept), ending at an empty line; a last name without a
/// line feed is not used.
std::vector<std::string> ReadAnimationList(std::string_view bytes);

/// The frame names of the animation list file; nullopt when it cannot be read.
std::optional<std::vector<std::string>> LoadAnimationList(const std::filesystem::path& file);

}  // namespace korset
