// SPDX-License-Identifier: MIT
#pragma once

// Generated applications for tests and benchmarks: every section filled,
// every field given a value that tells it apart from its neighbours.

#include <cstddef>

#include "appfile/application.h"

namespace korset::testing {

struct SampleSize {
  std::size_t per_section = 3;  ///< records in each small section
  std::size_t controls = 3;
  std::size_t actions = 3;
};

/// An application whose records carry distinct, non-zero values in every
/// decoded field. `seed` varies the values.
Application MakeSampleApplication(const SampleSize& size = {}, unsigned seed = 1);

}  // namespace korset::testing
