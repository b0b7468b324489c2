// SPDX-License-Identifier: MIT
#include "richtext/picture_size.h"

#include <algorithm>
#include <cstdint>

#include "richtext/rtf_limits.h"

namespace korset::richtext {
namespace {

// Picks the goal size or the natural one and scales each side by itself, multiplying in 64 bits so
// that the clamp sees the true product.
int Scaled(std::int64_t size, int percent) {
  return static_cast<int>(std::clamp<std::int64_t>(size * percent / 100, 0, kMaxMeasure));
}

}  // namespace

TwipSize ShownSize(const Picture& picture, TwipSize natural) {
  // A goal of 1440 by 0 counts as none.
  const bool goal = picture.goal_width > 0 && picture.goal_height > 0;
  const TwipSize base = goal ? TwipSize{picture.goal_width, picture.goal_height} : natural;
  return {Scaled(base.width, picture.scale_x), Scaled(base.height, picture.scale_y)};
}

}  // namespace korset::richtext
