// SPDX-License-Identifier: MIT
#pragma once

// The size a picture of a rich-text document is shown at, on screen and on
// paper alike.

#include "richtext/rich_document.h"

namespace korset::richtext {

struct TwipSize {
  int width = 0;
  int height = 0;
  bool operator==(const TwipSize&) const = default;
};

/// The size the file asks for (its goal size, or `natural`, the picture's
/// own size, where it gives no goal for both sides) scaled by its
/// percentages, held to the measures' bound.
TwipSize ShownSize(const Picture& picture, TwipSize natural);

}  // namespace korset::richtext
