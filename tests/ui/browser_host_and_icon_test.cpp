// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "appfile/control_kinds.h"
#include "controls/web_browser.h"
#include "resources/bitmap_image.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/bmp_files.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeControl;
using korset::testing::MakeStringVar;
using korset::testing::TempDir;
using testing::Bmp24;
using testing::RunningPlayer;

// Checks the rectangle of a browser control and the way a bitmap file becomes the window icon. The
// first test calls the rectangle function alone; the player tests fill an Application, move it
// into a RunningPlayer and from then on read widgets, records and window through the player. A
// bitmap that is meant to load has to be in the temporary folder before the player starts.
TEST(BrowserHost, CreationRectangleTakesTheFieldsThatAreNotMinusOne) {
  struct Case {
    int x, y, width, height;
    QRect expected;
  };
  // Width and height stand for the right and bottom edges here.
  const Case cases[] = {
      {-1, -1, -1, -1, QRect(0, 0, 400, 300)},
      {10, 20, -1, -1, QRect(10, 20, 390, 280)},
      {5, -1, 100, 50, QRect(5, 0, 95, 50)},
      {50, 50, 20, 20, QRect(50, 50, 0, 0)},
  };
  // In the third case the right edge 100 less x 5 gives width 95, and y -1 counts as 0, so the
  // height stays 50. In the last case the right edge 20 lies left of x 50, and the size stops at 0
  // instead of becoming -30.
  for (const Case& c : cases) {
    ControlRec rec;
    rec.x = c.x;
    rec.y = c.y;
    rec.width = c.width;
    rec.height = c.height;
    EXPECT_EQ(BrowserCreationRect(rec, QSize(400, 300)), c.expected)
        << c.x << "," << c.y << "," << c.width << "," << c.height;
  }
}

TEST(BrowserHost, AnEmptyHostFollowsTheFormLayoutWithoutFontOrTooltip) {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.header.border_style = 4;  // resizable
  app.string_vars = {MakeStringVar("TIP", "a tip")};
  ControlRec c;
  c.name = "WEB";
  c.form_name = "MAIN_WINDOW";
  c.kind = 15;
  c.visible = 1;
  c.x = 10;
  c.y = 20;
  c.width = 100;  // at creation the right edge, in the layout the width
  c.height = -1;
  c.tooltip_name = "TIP";
  c.border = 3;
  // A label made before it, so the host is not the form's only child.
  ControlRec label = MakeControl("CAPTION", "Web");
  label.form_name = "MAIN_WINDOW";
  label.kind = static_cast<std::int32_t>(ControlKind::Label);
  label.visible = 1;
  label.width = 50;
  label.height = 15;
  app.controls = {label, c};
  RunningPlayer p(std::move(app));
  auto* host = testing::FindDescendant<WebBrowserHost>(p.main_form());
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->has_browser());
  EXPECT_EQ(p.app().controls[1].window, nullptr);  // no browser, no window
  EXPECT_TRUE(host->isVisible());
  EXPECT_TRUE(host->toolTip().isEmpty());
  EXPECT_FALSE(host->testAttribute(Qt::WA_SetFont));
  EXPECT_EQ(host->contentsMargins().left(), 2);  // a client edge in the browser's column

  // By the creation rule the width would be 100 - 10 = 90, so 100 shows that the form layout has
  // set it since. A height of -1 reaches to the form's bottom edge and has to grow with the
  // window.
  EXPECT_EQ(host->geometry(), QRect(10, 20, 100, p.main_form().height() - 20));
  p.window().resize(p.window().size() + QSize(40, 30));
  RunningPlayer::Settle();
  EXPECT_EQ(host->geometry(), QRect(10, 20, 100, p.main_form().height() - 20));
}

TEST(WindowIcon, TheWholeBitmapSqueezedToTheIconSizeAndOpaque) {
  // 100 x 50: red on the left half, blue on the right.
  auto colour = [](int x, int) { return x < 50 ? QColor(255, 0, 0) : QColor(0, 0, 255); };
  TempDir dir;
  dir.Write("icon.bmp", Bmp24(100, 50, colour));
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.header.icon_bitmap = "icon.bmp";
  RunningPlayer p(std::move(app), dir.path());
  const QIcon icon = p.window().windowIcon();
  ASSERT_FALSE(icon.isNull());
  ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
  const QImage img = icon.pixmap(QSize(32, 32)).toImage();
  EXPECT_FALSE(img.hasAlphaChannel());
  // Column 15 covers source columns 46.9 to 50 and column 16 covers 50 to 53.1, so the colours
  // meet exactly between them. Keeping the 2:1 shape would fill only 32 x 16 of the icon.
  EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(15, 31), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(16, 0), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(31, 31), QColor(0, 0, 255));

  // A bitmap with see-through pixels still gives an opaque icon.
  QImage clear(8, 8, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  // hasAlphaChannel goes by the image format, not by the pixel values.
  EXPECT_FALSE(IconImage(clear, QSize(32, 32)).hasAlphaChannel());
}

TEST(WindowIcon, NoneWithoutALoadableBitmap) {
  for (const char* name : {"", "missing.bmp"}) {
    Application app;
    app.header.width = 300;
    app.header.height = 200;
    app.header.icon_bitmap = name;
    RunningPlayer p(std::move(app));
    EXPECT_TRUE(p.window().windowIcon().availableSizes().isEmpty()) << name;
  }
}

}  // namespace
}  // namespace korset::ui
