// SPDX-License-Identifier: MIT
#include "platform/string_table.h"

namespace korset {

// Looks up a fixed text by number; an id without a case, such as 8, reaches the default and gives
// an empty view. The views point at string literals, so they stay valid throughout.
std::string_view StringTableText(int id) {
  switch (id) {
    case 2:
      return "Couldn't read data file";
    case 3:
      return "Couldn't allocate memory";
    case 4:
      return "Couldn't create dialog box";
    case 5:
      return "Couldn't create child window";
    case 6:
      return "Couldn't destroy child class";
    case 7:
      return "Couldn't create control";
    case 9:
      return "All Files (*.*) |*.*|";
    case 10:
      return "Open Text File";
    case 11:
      return "Save Text File";
    default:
      return {};
  }
}

}  // namespace korset
