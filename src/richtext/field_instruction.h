// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace korset::richtext {

/// The target of a field instruction `HYPERLINK "url"` (or `HYPERLINK \l
/// "anchor"`, giving "#anchor"); empty for every other field.
std::string HyperlinkTarget(std::string_view instruction);

}  // namespace korset::richtext
