// SPDX-License-Identifier: MIT
#pragma once

// Where controls and windows go on their form: the layout of a form's
// controls, of windows owned by a form (the main window or a dialog), with
// the bands that windows docked at the top and bottom take, and of windows
// nested in other windows. Pure geometry, the same for every front end.

#include <cstdint>

#include "appfile/application.h"

namespace korset {

/// A rectangle by its edges; `right` and `bottom` are one past the last
/// pixel, as client rectangles are.
struct WindowRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const WindowRect&) const = default;
};

/// A window's place: position and size.
struct WindowPlace {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const WindowPlace&) const = default;
};

/// The heights the windows docked at the top and at the bottom take. The
/// caller keeps them between layouts: the last docked window on each edge
/// sets them.
struct DockBands {
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  bool operator==(const DockBands&) const = default;
};

/// The inset of form-owned windows when the form asks for one.
inline constexpr std::int32_t kWindowInset = 4;

/// The place of form-owned window `w` in a form whose client rectangle is
/// `client`; a docked window sets its band in `bands`. -1 means the form's
/// edge; a value below -1 counts from the far edge.
WindowPlace LayoutFormWindow(const WindowRec& w, const WindowRect& client, bool inset,
                             DockBands& bands);

/// The place of a window nested in another, in its parent's client
/// rectangle `client`.
WindowPlace LayoutNestedWindow(const WindowRec& w, const WindowRect& client);

/// A control's x, y, width and height as stored, each kept within the
/// coordinate limit (which keeps -1 and the values below it as they are):
/// where a new control's window goes before its form's first layout.
WindowPlace StoredPlace(const ControlRec& c);

/// The place of control `c` on a form of `width` × `height`. When none of
/// its four values is -1, a value below -1 counts from the far edge; when
/// one is, -1 means the form's edge and the others are taken as stored.
WindowPlace LayoutControl(const ControlRec& c, std::int32_t width, std::int32_t height);

/// True when `w` is owned by another window rather than by a form.
bool IsNestedWindow(const Application& app, const WindowRec& w);

/// True when form-owned window `w` shows a size grip: it asks for one, and
/// it is not on a main window whose fixed dialog frame cannot be resized.
bool FormWindowHasSizeGrip(const Application& app, const WindowRec& w);

}  // namespace korset
