// SPDX-License-Identifier: MIT
#include "controls/bitmap_control.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "actions/control_ops.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/bmp_files.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeMessageBox;
using korset::testing::MakeStringVar;
using korset::testing::TempDir;
using testing::Bmp24;
using testing::RunningPlayer;
using testing::SolidBmp;

const QColor kFormColour(0, 0, 255);
const QColor kKey(255, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

Application FormApp() {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.header.red = kFormColour.red();
  app.header.green = kFormColour.green();
  app.header.blue = kFormColour.blue();
  // A click name that shows a message box leaves a line in the log.
  app.string_vars = {MakeStringVar("CAP", "c"), MakeStringVar("TXT", "clicked")};
  app.message_boxes = {MakeMessageBox("CLICKED", "CAP", "TXT")};
  return app;
}

ControlRec BitmapRec(std::string name, std::string face, int x = 10) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = "MAIN_WINDOW";
  c.kind = 8;
  c.content = std::move(face);
  c.visible = 1;
  c.x = x;
  c.y = 10;
  c.width = 20;
  c.height = 20;
  c.border = 1;
  return c;
}

// The form as it shows on screen where the control is: the control over
// whatever lies beneath it.
QImage OnScreen(RunningPlayer& p, QWidget* w) {
  RunningPlayer::Settle();
  return p.main_form().grab(w->geometry()).toImage();
}

QRgb At(const QImage& img, int x, int y) {
  return img.pixelColor(x, y).rgb();
}

void SendMove(QWidget* w, QPoint pos, Qt::MouseButtons buttons) {
  QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

int Clicks(RunningPlayer& p) {
  return static_cast<int>(p.log().count("message box none \"c\" \"clicked\""));
}

TEST(BitmapControl, TransparentColourLetsTheBackgroundShow) {
  // A 16 x 16 face in a 20 x 20 control: the key on its left half, red on
  // its right; the control's last four columns lie beyond the face.
  struct Case {
    const char* what;
    int option1, transparent;
    QColor key_pixel, beyond_face;
  };
  const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
  const Case cases[] = {
      {"no key: a plain copy", 0, 0, kKey, kFormColour},
      {"key: the form shows through", 1, 0, kFormColour, kFormColour},
      {"key with face fill: the button face", 1, 1, face, face},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("n.bmp", Bmp24(16, 16, [](int x, int) { return x < 8 ? kKey : kRed; }));
    Application app = FormApp();
    ControlRec rec = BitmapRec("B", "n.bmp");
    rec.option1 = c.option1;
    rec.colour4 = {kKey.red(), kKey.green(), kKey.blue()};
    rec.transparent = c.transparent;
    app.controls = {rec};
    RunningPlayer p(std::move(app), dir.path());
    QImage img = OnScreen(p, p.Widget("B"));
    EXPECT_EQ(At(img, 2, 2), c.key_pixel.rgb()) << c.what;
    EXPECT_EQ(At(img, 12, 2), kRed.rgb()) << c.what;
    EXPECT_EQ(At(img, 18, 18), c.beyond_face.rgb()) << c.what;
  }
}

TEST(BitmapControl, DisabledWithEngravingShowsTheShapeInHighlightAndShadow) {
  TempDir dir;
  // A red 4 x 4 square at 4, 4 on the key colour.
  dir.Write("n.bmp", Bmp24(20, 20, [](int x, int y) {
              return x >= 4 && x < 8 && y >= 4 && y < 8 ? kRed : kKey;
            }));
  Application app = FormApp();
  ControlRec engraved = BitmapRec("E", "n.bmp");
  engraved.option1 = 1;
  engraved.colour4 = {kKey.red(), kKey.green(), kKey.blue()};
  engraved.option9 = 1;
  engraved.option8 = 1;  // disabled
  ControlRec plain = engraved;
  plain.name = "P";
  plain.option9 = 0;
  plain.x = 40;
  app.controls = {engraved, plain};
  RunningPlayer p(std::move(app), dir.path());
  ASSERT_FALSE(p.Widget("E")->isEnabled());
  const QPalette pal = QApplication::palette();
  const QRgb light = pal.color(QPalette::Active, QPalette::Light).rgb();
  const QRgb dark = pal.color(QPalette::Active, QPalette::Dark).rgb();

  QImage img = OnScreen(p, p.Widget("E"));
  EXPECT_EQ(At(img, 4, 4), dark);  // the shape in shadow ...
  EXPECT_EQ(At(img, 7, 7), dark);
  EXPECT_EQ(At(img, 8, 8), light);  // ... over its highlight copy one pixel down and right
  EXPECT_EQ(At(img, 8, 5), light);
  EXPECT_EQ(At(img, 3, 3), kFormColour.rgb());  // the key still lets the form show
  EXPECT_EQ(At(img, 9, 9), kFormColour.rgb());

  // Without the engraving switch a disabled face keeps its colours.
  img = OnScreen(p, p.Widget("P"));
  EXPECT_EQ(At(img, 4, 4), kRed.rgb());
  EXPECT_EQ(At(img, 3, 3), kFormColour.rgb());

  // Enabled again, the engraved control shows its own face.
  EnableControl(p.player(), "E", true, true);
  img = OnScreen(p, p.Widget("E"));
  EXPECT_EQ(At(img, 4, 4), kRed.rgb());
  EXPECT_EQ(At(img, 8, 8), kFormColour.rgb());
}

TEST(BitmapControl, FacesFollowPointerAndButton) {
  TempDir dir;
  dir.Write("n.bmp", SolidBmp(20, 20, kRed));
  dir.Write("p.bmp", SolidBmp(20, 20, kGreen));
  dir.Write("o.bmp", SolidBmp(20, 20, kYellow));
  Application app = FormApp();
  ControlRec rec = BitmapRec("B", "n.bmp");
  rec.font_name = "p.bmp";
  rec.group_name = "o.bmp";
  rec.click_name = "CLICKED";
  rec.alt_name = "b.wav";
  app.controls = {rec};
  RunningPlayer p(std::move(app), dir.path());
  QWidget* w = p.Widget("B");
  ControlRec& c = p.app().controls[0];
  auto shown = [&] { return At(OnScreen(p, w), 10, 10); };

  EXPECT_EQ(shown(), kRed.rgb());
  SendMove(w, {5, 5}, Qt::NoButton);
  EXPECT_TRUE(p.player().run_of(c).pointer_over);
  EXPECT_EQ(shown(), kYellow.rgb());
  QTest::mousePress(w, Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(p.player().run_of(c).pressed);
  // Both states are the player's; the record keeps the file's fields.
  EXPECT_EQ(c.option6, 0);
  EXPECT_EQ(c.pressed, 0);
  EXPECT_EQ(shown(), kGreen.rgb());
  // Leaving with the button held lets go of both the press and the pointer-over state.
  SendMove(w, {30, 5}, Qt::LeftButton);
  EXPECT_FALSE(p.player().run_of(c).pressed);
  EXPECT_FALSE(p.player().run_of(c).pointer_over);
  EXPECT_EQ(shown(), kRed.rgb());
  // Coming back with the button still held presses again.
  SendMove(w, {6, 6}, Qt::LeftButton);
  EXPECT_TRUE(p.player().run_of(c).pressed);
  EXPECT_EQ(shown(), kGreen.rgb());
  QTest::mouseRelease(w, Qt::LeftButton, {}, {6, 6});
  RunningPlayer::Settle();
  EXPECT_FALSE(p.player().run_of(c).pressed);
  EXPECT_EQ(shown(), kRed.rgb());
  EXPECT_EQ(Clicks(p), 1);
  EXPECT_TRUE(p.log().contains("play wave b.wav"));

  // A release after the press was dragged off is no click.
  QTest::mousePress(w, Qt::LeftButton, {}, {5, 5});
  SendMove(w, {30, 5}, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton, {}, {30, 5});
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 1);
}

TEST(BitmapControl, EdgeRaisedUnderThePointerAndSunkenWhilePressed) {
  TempDir dir;
  dir.Write("n.bmp", SolidBmp(20, 20, kRed));
  Application app = FormApp();
  ControlRec rec = BitmapRec("B", "n.bmp");
  rec.edge3d = 1;
  rec.option2 = 1;  // no focus, so no focus edge or rectangle
  app.controls = {rec};
  RunningPlayer p(std::move(app), dir.path());
  QWidget* w = p.Widget("B");
  const QPalette pal = QApplication::palette();
  const QRgb light = pal.color(QPalette::Active, QPalette::Light).rgb();
  const QRgb dark = pal.color(QPalette::Active, QPalette::Dark).rgb();

  QImage img = OnScreen(p, w);
  EXPECT_EQ(At(img, 0, 0), kRed.rgb());
  SendMove(w, {5, 5}, Qt::NoButton);
  img = OnScreen(p, w);
  EXPECT_EQ(At(img, 0, 0), light);
  EXPECT_EQ(At(img, 0, 18), light);
  EXPECT_EQ(At(img, 19, 19), dark);
  EXPECT_EQ(At(img, 19, 0), dark);
  EXPECT_EQ(At(img, 0, 19), kRed.rgb());  // the corner the edge leaves out
  EXPECT_EQ(At(img, 10, 10), kRed.rgb());
  QTest::mousePress(w, Qt::LeftButton, {}, {5, 5});
  img = OnScreen(p, w);
  EXPECT_EQ(At(img, 0, 0), dark);
  EXPECT_EQ(At(img, 19, 19), light);
  QTest::mouseRelease(w, Qt::LeftButton, {}, {5, 5});
  img = OnScreen(p, w);
  EXPECT_EQ(At(img, 0, 0), kRed.rgb());
}

TEST(BitmapControl, FocusTabAndPassingOn) {
  TempDir dir;
  dir.Write("n.bmp", SolidBmp(20, 20, kRed));
  Application app = FormApp();
  ControlRec skip = BitmapRec("S", "n.bmp", 40);
  skip.option2 = 1;  // not a tab stop: the focus passes on
  app.controls = {BitmapRec("A", "n.bmp", 10), skip, BitmapRec("B", "n.bmp", 70)};
  RunningPlayer p(std::move(app), dir.path());
  p.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window()));
  QWidget* a = p.Widget("A");
  QWidget* s = p.Widget("S");
  QWidget* b = p.Widget("B");

  QTest::mouseClick(a, Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(a->hasFocus());
  // The focus rectangle, three pixels in, inverts the face.
  QImage img = OnScreen(p, a);
  EXPECT_NE(At(img, 3, 3), kRed.rgb());
  EXPECT_EQ(At(img, 4, 3), kRed.rgb());
  EXPECT_EQ(At(img, 10, 10), kRed.rgb());

  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(b->hasFocus());
  EXPECT_EQ(At(OnScreen(p, a), 3, 3), kRed.rgb());  // the old focus rectangle is gone
  QTest::keyClick(b, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(a->hasFocus());

  // Clicking the control that takes no focus does not give it the focus;
  // focusing it on purpose hands the focus to the next tab stop.
  QTest::mouseClick(s, Qt::LeftButton, {}, {5, 5});
  EXPECT_FALSE(s->hasFocus());
  FocusControl(p.player(), "S");
  EXPECT_TRUE(b->hasFocus());
}

TEST(BitmapControl, SpaceClicksAndEntrySoundMakesTheClickSoundDefault) {
  TempDir dir;
  dir.Write("n.bmp", SolidBmp(20, 20, kRed));
  dir.Write("p.bmp", SolidBmp(20, 20, kGreen));
  Application app = FormApp();
  ControlRec rec = BitmapRec("B", "n.bmp");
  rec.font_name = "p.bmp";
  rec.click_name = "CLICKED";
  rec.alt_name = "hello.wav";
  rec.entry_sound = 1;
  app.controls = {rec};
  RunningPlayer p(std::move(app), dir.path());
  QWidget* w = p.Widget("B");
  ControlRec& c = p.app().controls[0];

  SendMove(w, {5, 5}, Qt::NoButton);
  SendMove(w, {6, 5}, Qt::NoButton);
  EXPECT_EQ(p.log().count("play wave hello.wav"), 1);  // once per entry

  QTest::keyPress(w, Qt::Key_Space);
  EXPECT_TRUE(p.player().run_of(c).pressed);
  EXPECT_EQ(At(OnScreen(p, w), 10, 10), kGreen.rgb());
  QTest::keyRelease(w, Qt::Key_Space);
  RunningPlayer::Settle();
  EXPECT_FALSE(p.player().run_of(c).pressed);
  EXPECT_EQ(Clicks(p), 1);
  EXPECT_TRUE(p.log().contains("play wave DEF.WAV"));

  // The engine's click is a release without a press.
  ClickControl(p.player(), "B");
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 2);
}

TEST(BitmapControl, MissingFacesDrawNothingButStillClick) {
  Application app = FormApp();
  ControlRec rec = BitmapRec("B", "absent.bmp");
  rec.click_name = "CLICKED";
  app.controls = {rec};
  RunningPlayer p(std::move(app));
  QWidget* w = p.Widget("B");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(At(OnScreen(p, w), 10, 10), kFormColour.rgb());
  QTest::mouseClick(w, Qt::LeftButton, {}, {5, 5});
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 1);
}

TEST(BitmapControl, AFaceThatCannotBeShownSaysSoOnceAndDrawsNothing) {
  // A bitmap with 2 bits per pixel is read but not shown: one error box for
  // the face that uses it, none for the face that is missing.
  TempDir dir;
  using namespace korset::testing;
  Bytes two_bits = BitmapFile(Concat({InfoHeaderBytes(Header(4, 1, 2)),
                                      Quads({{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}})}),
                              Bytes{0x1B, 0, 0, 0});
  dir.Write("two.bmp", std::string(two_bits.begin(), two_bits.end()));
  Application app = FormApp();
  app.controls = {BitmapRec("B", "two.bmp"), BitmapRec("M", "absent.bmp", 40)};
  RunningPlayer p(std::move(app), dir.path());
  EXPECT_EQ(p.log().filter("message box").join('\n'),
            "message box none \"ERROR\" \"Couldn't create bitmap\"");
  EXPECT_EQ(At(OnScreen(p, p.Widget("B")), 10, 10), kFormColour.rgb());
}

TEST(BitmapControl, ShowInGroupHidesTheOthersOfTheGroup) {
  TempDir dir;
  dir.Write("n.bmp", SolidBmp(20, 20, kRed));
  Application app = FormApp();
  ControlRec a = BitmapRec("A", "n.bmp", 10);
  ControlRec b = BitmapRec("B", "n.bmp", 40);
  ControlRec other = BitmapRec("O", "n.bmp", 70);
  a.back_name = b.back_name = "pages";
  b.visible = 0;
  app.controls = {a, b, other};
  RunningPlayer p(std::move(app), dir.path());
  ASSERT_FALSE(p.Widget("B")->isVisible());
  ShowControlInGroup(p.player(), "B");
  EXPECT_FALSE(p.Widget("A")->isVisible());
  EXPECT_TRUE(p.Widget("B")->isVisible());
  EXPECT_TRUE(p.Widget("O")->isVisible());
}

TEST(BitmapControl, BorderKeepsTheFaceInsideIt) {
  TempDir dir;
  dir.Write("n.bmp", SolidBmp(20, 20, kRed));
  Application app = FormApp();
  ControlRec rec = BitmapRec("B", "n.bmp");
  rec.border = 2;  // a one-pixel line
  app.controls = {rec};
  RunningPlayer p(std::move(app), dir.path());
  QImage img = OnScreen(p, p.Widget("B"));
  EXPECT_EQ(At(img, 0, 0), QColor(Qt::black).rgb());
  EXPECT_EQ(At(img, 19, 10), QColor(Qt::black).rgb());
  EXPECT_EQ(At(img, 1, 1), kRed.rgb());
  EXPECT_EQ(At(img, 18, 18), kRed.rgb());
}

}  // namespace
}  // namespace korset::ui
