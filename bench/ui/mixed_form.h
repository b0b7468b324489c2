// SPDX-License-Identifier: MIT
#pragma once

// Applications for the front-end benchmarks, built in memory from the
// records, with the item files and bitmaps they read written to a
// temporary directory.

#include <span>

#include "appfile/application.h"
#include "support/temp_dir.h"
#include "ui/grid.h"

namespace korset::bench {

/// Whether the controls show one variable each or share a few.
enum class Variables { Shared, OwnEach, OwnEachAndTips };

/// A main form of `n` controls cycling through `kinds`, laid out by grid.h;
/// its item files are written to `dir`. With OwnEach, every label, button,
/// check box and radio button shows a string variable of its own and every
/// edit a text variable of its own (the same texts as the shared ones);
/// OwnEachAndTips gives every control a tooltip from a string variable of
/// its own as well.
Application MixedFormApp(int n, const testing::TempDir& dir,
                         std::span<const Kind> kinds = kMixedKinds,
                         Variables variables = Variables::Shared);

/// MixedFormApp(n) plus a marquee, a blinking label, a clock label and a
/// running animation (whose frames are written to `dir`) on top.
Application BusyFormApp(int n, const testing::TempDir& dir);

}  // namespace korset::bench
