// SPDX-License-Identifier: MIT
#pragma once

// Today's date as the labels bound to date fields show it. The front end
// reads the calendar; the engine words the date.

#include <string>

namespace korset {

/// A date as date labels show it: two-digit month, day and year separated
/// by slashes ("03/05/99" on 5 March 1999).
std::string MakeDateText(int year, int month, int day);

}  // namespace korset
