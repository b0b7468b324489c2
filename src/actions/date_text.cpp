// SPDX-License-Identifier: MIT
#include "actions/date_text.h"

#include <cstdio>

namespace korset {

std::string MakeDateText(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", month % 100, day % 100, year % 100);
  return text;
}

}  // namespace korset
