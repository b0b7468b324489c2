// SPDX-License-Identifier: MIT
#include "actions/window_layout.h"

#include <algorithm>

#include "actions/app_ops.h"
#include "appfile/limits.h"

namespace korset {
namespace {

using limits::kMaxCoordinate;

// Fields from the file are bounded first and the sums made in 64 bits, so
// that no value of a record can overflow; the result is bounded again.
std::int64_t Field(std::int32_t v) {
  return limits::Bounded(v, kMaxCoordinate);
}

// Clamping happens in 64 bits before the narrowing cast. Negative values pass through, widths and
// heights included.
std::int32_t Result(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -kMaxCoordinate, kMaxCoordinate));
}

WindowPlace Place(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  return {Result(x), Result(y), Result(width), Result(height)};
}

}  // namespace

// The -1 rules come first, docking overrides them, and values below -1 override both. The order of
// those last steps matters, since width is measured from the final left and height from the final
// top. In a client from 0 to 640, x -100 gives left 540, and width -10 then gives 640 - 10 - 540 =
// 90.
WindowPlace LayoutFormWindow(const WindowRec& w, const WindowRect& client, bool inset,
                             DockBands& bands) {
  const std::int64_t x = Field(w.x), y = Field(w.y), wd = Field(w.width), ht = Field(w.height);
  const std::int64_t L = client.left, T0 = client.top, R = client.right, B0 = client.bottom;
  const std::int64_t in = inset ? kWindowInset : 0;
  // Copies taken before this window sets its own band, so a new band counts only from the next
  // call on. With a top band of 30, a client from 0 to 400 and an inset of 4, height -1 gives 366.
  const std::int64_t T = bands.top, B = bands.bottom;
  std::int64_t left = x == -1 ? L : x;
  std::int64_t top = y == -1 ? T0 : y;
  std::int64_t width = wd == -1 ? R - left - in : wd;
  std::int64_t height = ht == -1 ? B0 - T - B - T0 - in : ht;
  if (w.dock_top) {
    left = 0;
    top = 0;
    width = R - L;
    bands.top = Result(height);
  }
  if (w.dock_bottom) {
    left = 0;
    top = B0 - height;
    width = R - L;
    bands.bottom = Result(height);
  }
  if (x < -1) left = R - L + x;
  if (wd < -1) width = R - L + wd - left;
  if (y < -1) top = B0 - T - B + y;
  if (ht < -1) height = B0 - T - B + ht - top;
  return Place(left, top, width, height);
}

// Same order as for form windows, without bands, inset or docking.
WindowPlace LayoutNestedWindow(const WindowRec& w, const WindowRect& client) {
  const std::int64_t x = Field(w.x), y = Field(w.y), wd = Field(w.width), ht = Field(w.height);
  const std::int64_t L = client.left, T = client.top, R = client.right, B = client.bottom;
  std::int64_t left = x == -1 ? L : x;
  std::int64_t top = y == -1 ? T : y;
  std::int64_t width = wd == -1 ? R - left : wd;
  std::int64_t height = ht == -1 ? B - T : ht;
  if (x < -1) left = R - L + x;
  if (wd < -1) width = R - L + wd - left;
  if (y < -1) top = B - T + y;
  if (ht < -1) height = B - T + ht - top;
  return Place(left, top, width, height);
}

WindowPlace StoredPlace(const ControlRec& c) {
  return Place(Field(c.x), Field(c.y), Field(c.width), Field(c.height));
}

WindowPlace LayoutControl(const ControlRec& rec, std::int32_t form_width,
                          std::int32_t form_height) {
  const std::int64_t x = Field(rec.x), y = Field(rec.y), wd = Field(rec.width),
                     ht = Field(rec.height);
  const std::int64_t W = form_width, H = form_height;
  // A single -1 among the four switches the whole control to the edge rules below. Without one, x
  // -50 and width -10 on a form 300 wide give left 250 and width 40.
  if (x != -1 && y != -1 && wd != -1 && ht != -1) {
    const std::int64_t left = x < -1 ? W + x : x;
    const std::int64_t top = y < -1 ? H + y : y;
    return Place(left, top, wd < -1 ? (W + wd) - left : wd, ht < -1 ? (H + ht) - top : ht);
  }
  const std::int64_t left = x == -1 ? 0 : x;
  const std::int64_t top = y == -1 ? 0 : y;
  // Works with edges, then subtracts: x 20 and width -1 on a form 300 wide give right 300 and
  // width 280.
  const std::int64_t right = wd == -1 ? W : x + wd;
  const std::int64_t bottom = ht == -1 ? H : y + ht;
  return Place(left, top, right - left, bottom - top);
}

bool IsNestedWindow(const Application& app, const WindowRec& w) {
  // An owner name that matches no window counts as a form's.
  return FindByName(app.windows, w.owner_name) != nullptr;
}

bool FormWindowHasSizeGrip(const Application& app, const WindowRec& w) {
  constexpr std::int32_t kFixedDialogFrame = 3;
  if (!w.size_grip) return false;
  // The frame style matters only for windows owned by the main window; others keep the grip they
  // ask for.
  return !(w.owner_name == kMainWindow && app.header.border_style == kFixedDialogFrame);
}

}  // namespace korset
