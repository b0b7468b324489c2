// SPDX-License-Identifier: MIT
#include "platform/string_table.h"

namespace korset {

// Looks up fixed texts by id in a switch over the header's constants. Each view points at a string
// literal, so it stays valid for the whole run; an id without a case, such as 8, gives an empty
// view.
std::string_view StringTableText(int id) {
  switch (id) {
    case kErrorReadDataFile:
      return "Couldn't read data file";
    case kErrorAllocateMemory:
      return "Couldn't allocate memory";
    case kErrorCreateDialog:
      return "Couldn't create dialog box";
    case kErrorCreateChildWindow:
      return "Couldn't create child window";
    case kErrorDestroyChildClass:
      return "Couldn't destroy child class";
    case kErrorCreateControl:
      return "Couldn't create control";
    case kTextFileFilter:
      return "All Files (*.*) |*.*|";
    case kOpenTextFileTitle:
      return "Open Text File";
    case kSaveTextFileTitle:
      return "Save Text File";
    default:
      return {};
  }
}

}  // namespace korset
