// SPDX-License-Identifier: MIT
#pragma once

// The application that `korset-tool new` writes: small enough to read in
// one go, and using a little of everything an author starts with.

#include <span>
#include <string_view>

namespace korset::tool {

struct StarterFile {
  std::string_view name;
  std::string_view contents;
};

/// Every file of the starter application, SS01.INI first.
std::span<const StarterFile> StarterFiles();

/// The file name the starter's SS01.INI gives for the built application.
inline constexpr std::string_view kStarterAppFile = "APP.DAT";
inline constexpr std::string_view kStarterYaml = "app.yaml";

}  // namespace korset::tool
