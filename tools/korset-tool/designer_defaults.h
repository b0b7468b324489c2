// SPDX-License-Identifier: MIT
#pragma once

// What the designer fills in for a new form or control and an author never
// sets to zero: build gives these values to the fields that the YAML leaves
// out, and dump leaves out the fields that hold them, so that a YAML file
// holds what makes the application its own.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace korset::tool {

struct DesignerDefault {
  std::string_view section;   ///< "header", or a section key: "dialogs", "controls", …
  std::int32_t control_kind;  ///< for controls, the kind it applies to; 0: every record
  std::string_view field;
  std::string_view value;  ///< as YAML writes it
  /// Fields that, when the YAML gives any of them, leave `field` alone:
  /// an author who picks a colour means that colour.
  std::array<std::string_view, 5> unless;
  std::string_view why;  ///< for the format reference
};

std::span<const DesignerDefault> DesignerDefaults();

}  // namespace korset::tool
