// SPDX-License-Identifier: MIT
#include "look/button_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "controls/push_button.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

const QColor kFace(200, 200, 200);
const QColor kLight(255, 255, 0);
const QColor kDark(0, 0, 255);
const QColor kText(255, 0, 0);
const QColor kKey(255, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
constexpr int kW = 60;
constexpr int kH = 24;

PushButtonFace Face(QString caption = {}) {
  PushButtonFace f;
  f.face = kFace;
  f.light = kLight;
  f.dark = kDark;
  f.text = kText;
  f.caption = std::move(caption);
  f.font.setPixelSize(14);
  f.font.setStyleStrategy(QFont::NoAntialias);  // glyph pixels in the text colours only
  return f;
}

enum class Look { Entire, Focus, Pressed };

QImage Paint(const PushButtonFace& f, Look look) {
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  if (look == Look::Pressed) {
    PaintButtonPressed(p, img.rect(), f);
  } else {
    PaintButtonRaised(p, img.rect(), f, look == Look::Entire);
  }
  return img;
}

// The pixels of `colour` inside the edges.
std::vector<QPoint> PixelsOf(const QImage& img, const QColor& colour) {
  std::vector<QPoint> out;
  for (int y = 3; y < kH - 3; ++y)
    for (int x = 3; x < kW - 3; ++x)
      if (img.pixelColor(x, y) == colour) out.emplace_back(x, y);
  return out;
}

QRect Bounds(const std::vector<QPoint>& points) {
  QRect r;
  for (const QPoint& pt : points) r |= QRect(pt, QSize(1, 1));
  return r;
}

TEST(ButtonPainter, Edges) {
  struct Case {
    Look look;
    bool focusable;
    QPoint at;
    QColor expected;
  };
  const int r = kW - 1, b = kH - 1;
  const Case cases[] = {
      // Plain raised edge: light top-left, black outside and dark inside at bottom-right.
      {Look::Entire, true, {0, 0}, kLight},
      {Look::Entire, true, {0, b}, kLight},
      {Look::Entire, true, {r, 0}, kBlack},
      {Look::Entire, true, {r, b}, kBlack},
      {Look::Entire, true, {r - 1, 1}, kDark},
      {Look::Entire, true, {2, b - 1}, kDark},
      {Look::Entire, true, {1, b - 1}, kFace},
      // Default-button outline: black all round, light and dark inside it.
      {Look::Focus, true, {0, 0}, kBlack},
      {Look::Focus, true, {0, b}, kBlack},
      {Look::Focus, true, {r - 1, 5}, kBlack},
      {Look::Focus, true, {1, 1}, kLight},
      {Look::Focus, true, {r - 2, 2}, kDark},
      {Look::Focus, true, {5, b - 2}, kDark},
      // Not focusable: never the outline.
      {Look::Focus, false, {0, 0}, kLight},
      {Look::Focus, false, {r - 1, 5}, kDark},
      // Pressed, focusable: black outline, dark frame inside.
      {Look::Pressed, true, {0, 0}, kBlack},
      {Look::Pressed, true, {1, 1}, kDark},
      {Look::Pressed, true, {r - 1, b - 1}, kDark},
      // Pressed, not focusable: sunken edge.
      {Look::Pressed, false, {0, 0}, kBlack},
      {Look::Pressed, false, {r, 0}, kLight},
      {Look::Pressed, false, {r, b}, kLight},
      {Look::Pressed, false, {1, 1}, kDark},
      {Look::Pressed, false, {r - 1, b - 1}, kFace},
  };
  for (const Case& c : cases) {
    PushButtonFace f = Face();
    f.focusable = c.focusable;
    EXPECT_EQ(Paint(f, c.look).pixelColor(c.at), c.expected)
        << static_cast<int>(c.look) << " focusable " << c.focusable << " at " << c.at.x() << ","
        << c.at.y();
  }
}

TEST(ButtonPainter, FocusRectangleOnlyWhenFocusable) {
  PushButtonFace f = Face();
  f.has_focus = true;
  const QImage focused = Paint(f, Look::Focus);
  // Dotted, 3 pixels in at the top-left and 4 at the bottom-right.
  EXPECT_NE(focused.pixelColor(3, 3), kFace);
  EXPECT_EQ(focused.pixelColor(4, 3), kFace);
  EXPECT_NE(focused.pixelColor(kW - 5, kH - 5), kFace);
  EXPECT_EQ(focused.pixelColor(kW - 4, kH - 4), kFace);
  f.focusable = false;
  EXPECT_EQ(Paint(f, Look::Focus).pixelColor(3, 3), kFace);
}

TEST(ButtonPainter, CaptionEnabledDisabledAndPressed) {
  PushButtonFace f = Face("Wm");
  const QImage raised = Paint(f, Look::Entire);
  const std::vector<QPoint> text = PixelsOf(raised, kText);
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(PixelsOf(raised, kDark).empty());
  // Centred on x - 2 with the baseline 4 below the middle.
  const QRect bounds = Bounds(text);
  EXPECT_NEAR(bounds.center().x(), kW / 2 - 2, 1);
  EXPECT_EQ(bounds.bottom(), kH / 2 + 4 - 1);

  // Pressed: the same caption one pixel right and down.
  EXPECT_EQ(Bounds(PixelsOf(Paint(f, Look::Pressed), kText)), bounds.translated(1, 1));

  // Disabled: the dark caption where the enabled one was, the light one a
  // pixel right and down beneath it.
  f.enabled = false;
  const QImage disabled = Paint(f, Look::Entire);
  EXPECT_TRUE(PixelsOf(disabled, kText).empty());
  const std::vector<QPoint> dark = PixelsOf(disabled, kDark);
  EXPECT_EQ(dark, text);
  const std::vector<QPoint> light = PixelsOf(disabled, kLight);
  ASSERT_FALSE(light.empty());
  for (const QPoint& pt : light) {
    const QPoint under = pt - QPoint(1, 1);
    EXPECT_TRUE(std::find(text.begin(), text.end(), under) != text.end())
        << pt.x() << "," << pt.y();
  }
}

// A 10 x 10 picture: key colour round a green 4 x 4 square at 3..6.
QImage Picture() {
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(kKey);
  for (int y = 3; y < 7; ++y)
    for (int x = 3; x < 7; ++x) img.setPixelColor(x, y, kGreen);
  return img;
}

TEST(ButtonPainter, PictureFaces) {
  const QImage picture = Picture();
  PushButtonFace f = Face("ignored");
  f.picture_face = true;
  f.picture = &picture;

  QImage img = Paint(f, Look::Entire);
  EXPECT_EQ(img.pixelColor(4, 5), kKey);  // no transparent colour: a plain copy at 4, 5
  EXPECT_TRUE(PixelsOf(img, kText).empty());

  f.key = kKey;
  img = Paint(f, Look::Entire);
  EXPECT_EQ(img.pixelColor(4, 5), kFace);  // the face shows through the key colour
  EXPECT_EQ(img.pixelColor(4 + 3, 5 + 3), kGreen);
  img = Paint(f, Look::Pressed);
  EXPECT_EQ(img.pixelColor(5 + 3, 6 + 3), kGreen);  // one pixel right and down
  EXPECT_EQ(img.pixelColor(4 + 3, 5 + 3), kFace);

  // Disabled: the shape engraved, dark on top and light a pixel right and down.
  f.enabled = false;
  img = Paint(f, Look::Entire);
  EXPECT_EQ(img.pixelColor(4 + 3, 5 + 3), kDark);
  EXPECT_EQ(img.pixelColor(4 + 7, 5 + 7), kLight);
  EXPECT_EQ(img.pixelColor(4 + 2, 5 + 2), kFace);
  EXPECT_TRUE(PixelsOf(img, kGreen).empty());
}

TEST(ButtonPainter, PushButtonLoadsItsPicture) {
  Application app;
  app.header.width = 200;
  app.header.height = 100;
  app.brushes = {BrushRec{"FACE", 200, 200, 200, {}}};
  ControlRec c;
  c.name = "B";
  c.form_name = "MAIN_WINDOW";
  c.kind = 3;
  c.visible = 1;
  c.x = c.y = 10;
  c.width = 40;
  c.height = 30;
  c.transparent = 1;
  c.content = "pic.bmp";
  c.back_name = "FACE";
  c.option1 = 1;
  c.colour4 = {255, 0, 255};
  c.option6 = 1;  // no focus look
  app.controls = {c};
  korset::testing::TempDir dir;
  ASSERT_TRUE(Picture().save(QString::fromStdString((dir.path() / "PIC.BMP").string()), "BMP"));
  testing::RunningPlayer p(std::move(app), dir.path());
  auto* button = static_cast<PushButton*>(p.Widget("B"));
  ASSERT_NE(button, nullptr);
  const QImage shown = button->grab().toImage();
  EXPECT_EQ(shown.pixelColor(4, 5), kFace);
  EXPECT_EQ(shown.pixelColor(4 + 4, 5 + 4), kGreen);
}

}  // namespace
}  // namespace korset::ui
