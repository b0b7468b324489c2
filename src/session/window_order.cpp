// SPDX-License-Identifier: MIT
#include "session/window_order.h"

#include <vector>

namespace korset {
namespace {

// Opens the windows `owner` owns, in list order; returns those it opened.
std::vector<const WindowRec*> OpenWindowsOf(const Application& app, std::string_view owner,
                                            bool form_owned, WindowOpener& opener) {
  std::vector<const WindowRec*> opened;
  for (const WindowRec& w : app.windows) {
    if (w.owner_name != owner) continue;
    // A window already open is left out of the result, so OpenFormWindows does not go on to the
    // windows nested in it.
    if (opener.IsWindowOpen(w)) {
      opener.FocusWindow(w);
      continue;
    }
    opener.OpenWindow(w, form_owned);
    opened.push_back(&w);
  }
  return opened;
}

}  // namespace

// The form's own list is finished before any nested one starts. If the form owns A and B, A owns C
// and C owns D, the order is A, B, C, and D stays shut.
void OpenFormWindows(const Application& app, std::string_view form, WindowOpener& opener) {
  for (const WindowRec* window : OpenWindowsOf(app, form, true, opener))
    OpenWindowsOf(app, window->name, false, opener);
}

std::vector<const WindowRec*> WindowsClosingWith(
    const Application& app, std::string_view form,
    const std::function<bool(const WindowRec&)>& is_open) {
  // The pointers lead into app.windows and hold only while that list is unchanged.
  std::vector<const WindowRec*> closing;
  for (const WindowRec& w : app.windows)
    if (w.owner_name == form && is_open(w)) closing.push_back(&w);
  return closing;
}

}  // namespace korset
