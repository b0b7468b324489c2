// SPDX-License-Identifier: MIT
#include "controls/marquee.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include "actions/control_ops.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeMessageBox;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

const QColor kForm(0, 0, 255);
const QColor kBack(40, 30, 20);
const QColor kText(255, 220, 0);

// A 600-pixel-wide marquee on a blue form, scrolling the text variable T by
// 5 pixels a step with a gap of 20, from x 300 and back to 300; its click
// name shows a message box, which leaves a line in the log. The form's
// own timer is not waited for: the tests step the marquee themselves.
Application MarqueeApp(std::string text = "Marquee text") {
  Application app;
  app.header.width = 640;
  app.header.height = 200;
  app.header.red = kForm.red();
  app.header.green = kForm.green();
  app.header.blue = kForm.blue();
  FontRec font;
  font.name = "TICKER";
  font.logfont.height = -16;
  font.logfont.weight = 700;
  app.fonts = {font};
  BrushRec back;
  back.name = "BACK";
  back.red = kBack.red();
  back.green = kBack.green();
  back.blue = kBack.blue();
  app.brushes = {back};
  app.text_vars = {MakeTextVar("T", 100, std::move(text))};
  app.string_vars = {MakeStringVar("CAP", "c"), MakeStringVar("TXT", "clicked")};
  app.message_boxes = {MakeMessageBox("CLICKED", "CAP", "TXT")};
  ControlRec c;
  c.name = "M";
  c.form_name = "MAIN_WINDOW";
  c.kind = 13;
  c.content = "T";
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 600;
  c.height = 24;
  c.border = 1;
  c.font_name = "TICKER";
  c.back_name = "BACK";
  c.colour1 = {kText.red(), kText.green(), kText.blue()};
  c.align = 5;
  c.colour3.red = 20;     // gap
  c.colour4.red = 300;    // restart position
  c.colour4.green = 300;  // current position
  c.alt_name = "M.WAV";
  c.click_name = "CLICKED";
  app.controls = {c};
  return app;
}

ControlRec& Rec(RunningPlayer& p) {
  return *FindByName(p.app().controls, "M");
}

QImage OnScreen(RunningPlayer& p, QWidget* w) {
  // Rendered at once: letting events run here would let the form's timers
  // blink, tick or scroll in the middle of a test.
  return p.main_form().grab(w->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the marquee should show: `text` at `x`, its top two pixels down.
QImage Expected(QWidget* w, const QString& text, int x, const QColor& back) {
  QImage img(w->size(), QImage::Format_RGB32);
  img.fill(back);
  QPainter painter(&img);
  painter.setFont(w->font());
  painter.setPen(kText);
  painter.drawText(QPoint(x, 2 + QFontMetrics(w->font()).ascent()), text);
  painter.end();
  return img;
}

qsizetype Clicks(RunningPlayer& p) {
  return p.log().count("message box none \"c\" \"clicked\"");
}

TEST(Marquee, ScrollsByItsStepAndRestartsOnceTextAndGapHaveLeft) {
  const QString text = "Marquee text";
  RunningPlayer p(MarqueeApp(text.toStdString()));
  QWidget* w = p.Widget("M");
  ASSERT_NE(w, nullptr);
  const int width = QFontMetrics(w->font()).horizontalAdvance(text);
  ASSERT_GT(width, 80);  // about 100 pixels
  ASSERT_LT(width, 130);

  // The first paint shows the position stored in the file.
  EXPECT_EQ(OnScreen(p, w), Expected(w, text, 300, kBack));

  // x falls by 5 a step while width + gap + x stays above 0; the step that
  // brings it to 0 or below puts the text back at 300.
  int x = 300;
  int steps = 0;
  while (width + 20 + (x - 5) > 0) {
    p.main_form().StepMarquees();
    x -= 5;
    ++steps;
    ASSERT_EQ(p.player().run_of(Rec(p)).marquee_x, x) << "step " << steps;
  }
  EXPECT_EQ(OnScreen(p, w), Expected(w, text, x, kBack));
  p.main_form().StepMarquees();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 300);
  EXPECT_EQ(OnScreen(p, w), Expected(w, text, 300, kBack));

  // Repaints for other reasons do not move the text.
  for (int i = 0; i < 3; ++i) w->repaint();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 300);
}

TEST(Marquee, StepZeroAndNegativeSteps) {
  struct Case {
    const char* what;
    int step, start, restart, steps, expected;
  };
  const Case cases[] = {
      {"step 0 never moves", 0, 300, 0, 50, 300},
      {"a negative step moves right", -5, 300, 0, 10, 350},
      // Still far left: width + gap + x stays at or below 0, so each step restarts it.
      {"moving right from far left restarts", -5, -1000, 40, 1, 40},
  };
  for (const Case& c : cases) {
    Application app = MarqueeApp();
    app.controls[0].align = c.step;
    app.controls[0].colour4.green = c.start;
    app.controls[0].colour4.red = c.restart;
    RunningPlayer p(std::move(app));
    for (int i = 0; i < c.steps; ++i) p.main_form().StepMarquees();
    EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, c.expected) << c.what;
  }
}

TEST(Marquee, HoldingTheButtonPausesIt) {
  RunningPlayer p(MarqueeApp());
  QWidget* w = p.Widget("M");
  p.log().clear();

  QTest::mousePress(w, Qt::LeftButton, {}, {50, 10});
  EXPECT_TRUE(p.player().run_of(Rec(p)).marquee_paused);
  p.main_form().StepMarquees();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 300);

  // A release elsewhere leaves it paused.
  QTest::mouseRelease(w, Qt::LeftButton, {}, {50, 100});
  RunningPlayer::Settle();
  p.main_form().StepMarquees();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 300);
  EXPECT_TRUE(p.log().isEmpty());

  // Released on it: its sound, it moves again, and its name runs.
  QTest::mousePress(w, Qt::LeftButton, {}, {50, 10});
  QTest::mouseRelease(w, Qt::LeftButton, {}, {50, 10});
  EXPECT_FALSE(p.player().run_of(Rec(p)).marquee_paused);
  RunningPlayer::Settle();
  EXPECT_EQ(p.log(), QStringList({"play wave M.WAV", "message box none \"c\" \"clicked\""}));
  p.main_form().StepMarquees();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 295);
  // Where it stands is the player's; the record keeps the file's start.
  EXPECT_EQ(Rec(p).colour4.green, 300);
  EXPECT_EQ(Rec(p).colour3.green, 0);

  // A posted click is a release too.
  ClickControl(p.player(), "M");
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 2);
}

TEST(Marquee, ANewValueShowsAtTheCurrentPosition) {
  RunningPlayer p(MarqueeApp("short"));
  QWidget* w = p.Widget("M");
  for (int i = 0; i < 4; ++i) p.main_form().StepMarquees();
  EXPECT_EQ(OnScreen(p, w), Expected(w, "short", 280, kBack));

  FindByName(p.app().text_vars, "T")->data = "a much longer text";
  w->update();
  EXPECT_EQ(OnScreen(p, w), Expected(w, "a much longer text", 280, kBack));
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 280);

  // The restart waits for the new, longer text to leave.
  const int width = QFontMetrics(w->font()).horizontalAdvance("a much longer text");
  p.player().run_of(Rec(p)).marquee_x = -width - 10;
  p.main_form().StepMarquees();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, -width - 15);
}

TEST(Marquee, TransparentMarqueeShowsTheFormBeneath) {
  Application app = MarqueeApp();
  app.controls[0].transparent = 1;
  RunningPlayer p(std::move(app));
  QWidget* w = p.Widget("M");
  EXPECT_EQ(OnScreen(p, w), Expected(w, "Marquee text", 300, kForm));
  p.main_form().StepMarquees();
  EXPECT_EQ(OnScreen(p, w), Expected(w, "Marquee text", 295, kForm));
}

TEST(Marquee, HiddenMarqueesWaitAndTheFastTimerStepsTheShownOnes) {
  RunningPlayer p(MarqueeApp());
  ShowControl(p.player(), "M", false);
  p.main_form().StepMarquees();
  EXPECT_EQ(p.player().run_of(Rec(p)).marquee_x, 300);

  ShowControl(p.player(), "M", true);
  QElapsedTimer waited;
  waited.start();
  while (p.player().run_of(Rec(p)).marquee_x == 300 && waited.elapsed() < 5000) QTest::qWait(20);
  EXPECT_LT(p.player().run_of(Rec(p)).marquee_x, 300);
  EXPECT_EQ((300 - p.player().run_of(Rec(p)).marquee_x) % 5, 0);
}

}  // namespace
}  // namespace korset::ui
