// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/codec.h"

namespace korset {

/// The order of two code-page texts as users expect to see them sorted:
/// letters compare by letter first, then lower case before upper case;
/// -1, 0 or 1.
int CollateTexts(std::string_view a, std::string_view b, const Codec& codec);

}  // namespace korset
