// SPDX-License-Identifier: MIT
#include "actions/window_layout.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/make_records.h"

namespace korset {
namespace {

using testing::MakeWindow;

// Pins down how stored positions and sizes become actual rectangles for windows on the main form,
// nested windows and controls, and which windows count as nested or get a size grip. The layout
// tests build a record, lay it out in a parent of fixed size and compare the whole rectangle. In a
// record, -1 stands for the near edge or the full extent, while lower values count back from the
// far edge.
WindowRec Window(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 bool top = false, bool bottom = false) {
  WindowRec w = MakeWindow("W");
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  w.dock_top = top ? 1 : 0;
  w.dock_bottom = bottom ? 1 : 0;
  return w;
}

const WindowRect k640x480{0, 0, 640, 480};

// Below -1, the bands come off the height first: 480 - 30 - 20 leaves 430, so y -50 gives 380, and
// height -5 ends at 425, which leaves 45. In the extreme row x is held to -32767, hence 640 -
// 32767 = -32127. The inset takes 4 pixels off a full width, but not off a docked window's.
TEST(WindowLayout, FormOwnedWindowsByTheRules) {
  const struct {
    const char* label;
    WindowRec w;
    bool inset;
    DockBands in;
    WindowPlace place;
    DockBands out;
  } cases[] = {
      {"edges with the inset", Window(-1, 0, -1, 100), true, {}, {0, 0, 636, 100}, {}},
      {"docked at the bottom",
       Window(-1, 0, -1, 100, false, true),
       true,
       {},
       {0, 380, 640, 100},
       {0, 100}},
      {"docked at the top", Window(5, 9, 50, 60, true), false, {}, {0, 0, 640, 60}, {60, 0}},
      {"the height between the bands",
       Window(0, -1, 10, -1),
       false,
       {30, 20},
       {0, 0, 10, 430},
       {30, 20}},
      {"below -1 from the far edges",
       Window(-100, -50, -10, -5),
       false,
       {30, 20},
       {540, 380, 90, 45},
       {30, 20}},
      {"extremes stay bounded",
       Window(INT_MIN, INT_MAX, INT_MIN, INT_MAX),
       false,
       {},
       {-32127, 32767, 0, 32767},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The layout call both reads and updates the bands, so each row works on its own copy. A
    // docked window adds its height to its band; an undocked one must leave both as they were.
    DockBands bands = c.in;
    EXPECT_EQ(LayoutFormWindow(c.w, k640x480, c.inset, bands), c.place);
    EXPECT_EQ(bands, c.out);
  }
}

TEST(WindowLayout, NestedWindowsFillTheirParentAndCountFromItsFarEdges) {
  const WindowRect parent{0, 0, 300, 200};
  // y 50 and height -1: the full height, so 50 pixels below the parent.
  EXPECT_EQ(LayoutNestedWindow(Window(10, 50, -1, -1), parent), (WindowPlace{10, 50, 290, 200}));
  // A position of -1 is the near edge, whereas -60 in a width of 300 starts at 240; width -10 then
  // ends at 290, so 50 remain.
  EXPECT_EQ(LayoutNestedWindow(Window(-1, -1, 40, 30), parent), (WindowPlace{0, 0, 40, 30}));
  EXPECT_EQ(LayoutNestedWindow(Window(-60, -40, -10, -5), parent), (WindowPlace{240, 160, 50, 35}));
}

// The form is 400 by 300. Stored x -110 becomes 290, and width -10 puts the right edge at 390,
// which leaves 100. A far edge left of the control gives a negative width, which is expected as it
// is and not raised to 0.
TEST(WindowLayout, ControlsByMinusOneAndBelow) {
  struct Case {
    int x, y, w, h;
    WindowPlace expected;
  };
  const Case cases[] = {
      {-110, 10, -10, 50, {290, 10, 100, 50}},  // from the far edges
      {20, -1, 100, -1, {20, 0, 100, 300}},     // -1: the form's edge
      {-1, 5, 100, 20, {0, 5, 99, 20}},         // right = x + width with x as stored
      {10, 20, 30, 40, {10, 20, 30, 40}},
      // Values past the coordinate limit count as the limit, far edges too.
      {INT32_MIN, 10, 50, 20, {400 - 32767, 10, 50, 20}},
      {10, 10, INT32_MAX, INT32_MAX, {10, 10, 32767, 32767}},
      {INT32_MAX, 10, -2, 20, {32767, 10, 398 - 32767, 20}},
      {10, 10, INT32_MIN, INT32_MIN, {10, 10, 400 - 32767 - 10, 300 - 32767 - 10}},
  };
  for (const Case& c : cases) {
    ControlRec rec;
    rec.x = c.x;
    rec.y = c.y;
    rec.width = c.w;
    rec.height = c.h;
    EXPECT_EQ(LayoutControl(rec, 400, 300), c.expected)
        << c.x << "," << c.y << "," << c.w << "," << c.h;
  }
}

// No form size is passed here, so -1 stays -1 instead of turning into an edge; only the limit of
// 32767 either way applies.
TEST(WindowLayout, AControlIsMadeWhereItsRecordSaysWithinTheLimit) {
  ControlRec rec;
  rec.x = -1;
  rec.y = INT32_MIN;
  rec.width = INT32_MAX;
  rec.height = 7;
  EXPECT_EQ(StoredPlace(rec), (WindowPlace{-1, -32767, 32767, 7}));
}

TEST(WindowLayout, AWindowOwnedByAWindowIsNested) {
  Application app;
  WindowRec outer = MakeWindow("OUTER");
  outer.owner_name = "MAIN_WINDOW";
  WindowRec inner = MakeWindow("INNER");
  inner.owner_name = "OUTER";
  app.windows = {outer, inner};
  // The windows are taken from the application's own list, since the owner's name is looked at
  // together with that application.
  EXPECT_FALSE(IsNestedWindow(app, app.windows[0]));
  EXPECT_TRUE(IsNestedWindow(app, app.windows[1]));
}

TEST(WindowLayout, SizeGripUnlessOnAFixedMainWindow) {
  const struct {
    std::int32_t size_grip;
    const char* owner;
    std::int32_t main_border;
    bool grip;
  } cases[] = {
      {1, "MAIN_WINDOW", 4, true},
      {1, "MAIN_WINDOW", 3, false},  // the main window cannot be resized
      {1, "DLG", 3, true},           // the main window's frame says nothing of a dialog's
      {0, "DLG", 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.owner << " on border " << c.main_border);
    Application app;
    app.header.border_style = c.main_border;
    WindowRec w = MakeWindow("W");
    w.owner_name = c.owner;
    w.size_grip = c.size_grip;
    EXPECT_EQ(FormWindowHasSizeGrip(app, w), c.grip);
  }
}

}  // namespace
}  // namespace korset
