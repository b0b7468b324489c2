// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/codec.h"

namespace korset {

/// The order of two code-page texts as users expect to see them sorted:
/// by letters (accented ones with their base letter, symbols before digits
/// before letters), then by accents, then lower case before upper case;
/// -1, 0 or 1, and 0 only for equal texts.
int CollateTexts(std::string_view a, std::string_view b, const Codec& codec);

}  // namespace korset
