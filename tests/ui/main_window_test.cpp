// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QScrollBar>

#include "appfile/limits.h"
#include "forms/form.h"
#include "forms/frame_metrics.h"
#include "forms/size_grip.h"
#include "look/painters.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using testing::RunningPlayer;

// Only the header is filled in, so a player started from this has a bare form. The scroll extents
// default to 0.
Application Header(int width, int height, int scroll_w = 0, int scroll_h = 0) {
  Application app;
  // The hex escape stops at s, which is no hex digit; a letter from a to f there would be read as
  // part of it.
  app.header.title = "T\xe9st";  // windows-1252
  app.header.width = width;
  app.header.height = height;
  app.header.scroll_width = scroll_w;
  app.header.scroll_height = scroll_h;
  return app;
}

TEST(MainWindow, TitleAndDesignedClientSize) {
  RunningPlayer p(Header(300, 200));
  EXPECT_EQ(p.window().windowTitle(), QString::fromUtf8("Tést"));
  // Outer 300 x 200 with the fixed frame and a caption, plus the one pixel
  // of growth after showing.
  QSize client = FrameMetrics::ClientSize({300, 200}, FrameKind::Dialog, true, false);
  EXPECT_EQ(p.main_form().size(), client + QSize(1, 1));
}

TEST(MainWindow, OuterSizesPastTheLimitAreBounded) {
  struct Case {
    std::int32_t width, height;
  };
  // Each dimension meets both ends of the 32-bit range, so arithmetic on the header's size that
  // wrapped could show up as a huge window.
  const Case cases[] = {{INT32_MIN, 200}, {300, INT32_MAX}, {INT32_MAX, INT32_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    RunningPlayer p(Header(c.width, c.height));
    // The + 1 allows for the pixel of growth after showing. Only the upper side is checked.
    EXPECT_LE(p.window().width(), limits::kMaxCoordinate + 1);
    EXPECT_LE(p.window().height(), limits::kMaxCoordinate + 1);
    (void)p.window().grab();
  }
}

TEST(MainWindow, ScrollExtentsAndSteps) {
  Application app = Header(300, 200, 0, 300);
  app.header.border_style = 4;  // a sizing frame: the window can be resized
  RunningPlayer p(std::move(app));
  QScrollBar* v = p.window().main_frame()->verticalScrollBar();
  // The extent itself is the maximum, not the extent less the visible height.
  EXPECT_EQ(v->maximum(), 300);
  EXPECT_EQ(v->singleStep(), 1);
  EXPECT_EQ(v->pageStep(), 10);
  // The horizontal extent was left at 0, so that bar stays hidden.
  EXPECT_FALSE(p.window().main_frame()->horizontalScrollBar()->isVisible());
  v->setValue(120);
  RunningPlayer::Settle();
  EXPECT_EQ(p.main_form().y(), -120);
  // A resize puts the positions back to 0.
  p.window().resize(p.window().size() + QSize(0, 10));
  RunningPlayer::Settle();
  EXPECT_EQ(v->value(), 0);
}

TEST(Painters, TileCountAndCentring) {
  // 100 / 30 leaves a remainder, so 4 columns just cover the width; the rows come to 5, one more
  // than covering needs.
  EXPECT_EQ(TileCount(QSize(30, 30), QRect(0, 0, 100, 100)), QSize(4, 5));
  QImage canvas(101, 41, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so both images are filled before use.
  canvas.fill(Qt::white);
  QImage bitmap(50, 20, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  QPainter painter(&canvas);
  // The odd leftovers are halved and rounded down: (101 - 50) / 2 = 25 and (41 - 20) / 2 = 10, the
  // bitmap's first red pixel.
  DrawBitmapCentred(painter, bitmap, canvas.rect());
  painter.end();
  EXPECT_EQ(canvas.pixelColor(25, 10), QColor(Qt::red));
  EXPECT_EQ(canvas.pixelColor(24, 10), QColor(Qt::white));
  EXPECT_EQ(canvas.pixelColor(25, 9), QColor(Qt::white));
}

TEST(SizeGrip, PlacedAtTheCornerWithRidges) {
  QWidget parent;
  parent.resize(300, 200);
  // Declared after its parent so that it is destroyed first; the other way round the parent would
  // delete a child that lives on the stack.
  SizeGrip grip(&parent);
  grip.Place(300, 200);
  // The grip is 20 pixels square and ends at the given corner: 300 - 20 = 280, 200 - 20 = 180.
  EXPECT_EQ(grip.geometry(), QRect(280, 180, 20, 20));
  QImage img = grip.grab().toImage();
  QColor light = grip.palette().color(QPalette::Light);
  QColor dark = grip.palette().color(QPalette::Dark);
  // The third ridge runs dark up the diagonal; the fifth is light; the top
  // left stays clear.
  for (QPoint pt : {QPoint(17, 19), QPoint(18, 18), QPoint(19, 17)})
    EXPECT_EQ(img.pixelColor(pt).rgb(), dark.rgb());
  // Pixels of one diagonal share x + y: 36 for the dark ones above, 34 here.
  EXPECT_EQ(img.pixelColor(15, 19).rgb(), light.rgb());
  EXPECT_NE(img.pixelColor(0, 0).rgb(), dark.rgb());
}

}  // namespace
}  // namespace korset::ui
