// SPDX-License-Identifier: MIT
#include "state/nesting.h"

#include <cstdio>

#include "state/player.h"

namespace korset {

// Raises the shared depth on entry and lowers it on destruction; at the bound it prints and traces
// a refusal instead.
NestedLevel::NestedLevel(NestingDepth& depth, const Player& p, std::string_view name)
    : depth_(depth), entered_(depth.depth_ < depth.bound_) {
  if (entered_) {
    ++depth_.depth_;
    return;
  }
  const std::string line = "korset: " + std::string(depth.what_) +
                           " inside one another more than " + std::to_string(depth.bound_) +
                           " deep: " + p.codec().ToUtf8(name.substr(0, kMaxEventName)) +
                           " did not " + std::string(depth.outcome_);
  std::fprintf(stderr, "%s\n", line.c_str());
  p.Trace(line);
}

NestedLevel::~NestedLevel() {
  // A refused level did not raise the depth, so lowering it here would let later nesting pass the
  // bound.
  if (entered_) --depth_.depth_;
}

}  // namespace korset
