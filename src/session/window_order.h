// SPDX-License-Identifier: MIT
#pragma once

// Which windows open with a form, and in which order, and which close with
// it: the same for every front end, which only makes and drops each
// window's surface.

#include <functional>
#include <string_view>
#include <vector>

#include "appfile/application.h"

namespace korset {

/// What a front end does to open the windows of a form.
class WindowOpener {
 public:
  virtual bool IsWindowOpen(const WindowRec& w) = 0;
  /// `w` is open already: it only gets the focus.
  virtual void FocusWindow(const WindowRec& w) = 0;
  /// Opens `w` with its controls (CreateFormControls of the window's form).
  /// `form_owned`: owned by the form that opens, rather than nested in one
  /// of its windows.
  virtual void OpenWindow(const WindowRec& w, bool form_owned) = 0;

 protected:
  ~WindowOpener() = default;
};

/// Opens the windows form `form` owns, in list order, then those nested in
/// each window it opened, in list order, each list once. A window owned by
/// a nested window never opens, which also keeps owners that loop from
/// opening twice.
void OpenFormWindows(const Application& app, std::string_view form, WindowOpener& opener);

/// The windows that close when form `form` closes: the open ones (`is_open`)
/// that it owns, in list order. Each closes its own windows in turn, as the
/// form of that window closes.
std::vector<const WindowRec*> WindowsClosingWith(
    const Application& app, std::string_view form,
    const std::function<bool(const WindowRec&)>& is_open);

}  // namespace korset
