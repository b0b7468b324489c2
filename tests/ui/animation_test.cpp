// SPDX-License-Identifier: MIT
#include "controls/animation.h"

#include <gtest/gtest.h>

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
using testing::RunningPlayer;
using testing::SolidBmp;

// Runs animation controls inside a live player and checks what they show against the frame numbers
// and run state kept for them. Each test writes bitmaps and a frame list to a temporary directory,
// starts a one-form application on it, and moves the animation by its real timer or by calling
// Tick. What is visible is read as one pixel of the form, so every frame and the form itself have
// a colour of their own. The files are created before the player and so outlive it.
const QColor kFormColour(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

// Several record fields have a special use here: font_name holds the timer period as text and
// colour1.red the loop count. The list is found by the control's name, so "ANI" goes with ANI.ANM.
// The default period is long, which keeps the real timer out of the way of tests that call Tick
// themselves.
ControlRec AnimationRec(std::string name, int loops, std::string period = "1000", int x = 10) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = "MAIN_WINDOW";
  c.kind = 14;
  c.visible = 1;
  c.x = x;
  c.y = 10;
  c.width = 20;
  c.height = 20;
  c.font_name = std::move(period);
  c.colour1.red = loops;
  return c;
}

// Frames r.bmp (red), g.bmp (green) and y.bmp (yellow) and the list "ANI.ANM".
struct Files {
  explicit Files(std::string_view list) {
    // The frames are as large as the control, so the pixel that Shown reads lies inside them.
    dir.Write("r.bmp", SolidBmp(20, 20, kRed));
    dir.Write("g.bmp", SolidBmp(20, 20, kGreen));
    dir.Write("y.bmp", SolidBmp(20, 20, kYellow));
    dir.Write("ANI.ANM", list);
  }
  TempDir dir;
};

Application FormApp(std::vector<ControlRec> controls) {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.header.red = kFormColour.red();
  app.header.green = kFormColour.green();
  app.header.blue = kFormColour.blue();
  app.controls = std::move(controls);
  return app;
}

// Gives null if the widget is missing or of another class.
Animation* AnimationOf(RunningPlayer& p, std::string_view name) {
  return dynamic_cast<Animation*>(p.Widget(name));
}

// The colour the control shows on the form.
QRgb Shown(RunningPlayer& p, std::string_view name) {
  // Lets pending events run first, so that the picture is up to date.
  RunningPlayer::Settle();
  QWidget* w = p.Widget(name);
  // Grabs the form and not the widget, so that the form's colour is seen where the control draws
  // nothing.
  return p.main_form().grab(w->geometry()).toImage().pixelColor(10, 10).rgb();
}

TEST(Animation, CreationLoadsTheListAndStartsItsTimer) {
  Files files("r.bmp\ng.bmp\n\ny.bmp\n");  // the list ends at the empty line
  // The period may have spaces before it and letters after it: " 40ms" counts as 40. The second
  // control is at x 40, clear of the first, which ends before 30.
  RunningPlayer p(FormApp({AnimationRec("ANI", -1, " 40ms"), AnimationRec("TWO", -1, "5", 40)}),
                  files.dir.path());
  Animation* a = AnimationOf(p, "ANI");
  ASSERT_NE(a, nullptr);
  const ControlRec& c = p.app().controls[0];
  EXPECT_EQ(a->frame_count(), 2);
  EXPECT_TRUE(a->frames_loaded());
  // Frames are numbered from 1; the zero checked for "TWO" below means that it has none.
  EXPECT_EQ(c.first_frame, 1);
  EXPECT_EQ(c.current_frame, 1);
  // Timer ids count from 3524, one per animation created.
  EXPECT_EQ(c.id, 3524);
  EXPECT_EQ(p.app().controls[1].id, 3525);
  EXPECT_TRUE(a->timer().isActive());
  EXPECT_EQ(a->timer().interval(), 40);
  EXPECT_EQ(AnimationOf(p, "TWO")->timer().interval(), 10);  // the shortest the platform keeps
  EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());
  // Without a list of its own the second one shows nothing.
  EXPECT_FALSE(AnimationOf(p, "TWO")->frames_loaded());
  EXPECT_EQ(p.app().controls[1].first_frame, 0);
  EXPECT_EQ(Shown(p, "TWO"), kFormColour.rgb());
}

TEST(Animation, TimerAdvancesAndStopsAfterTheLoopCount) {
  Files files("r.bmp\ng.bmp\n");
  RunningPlayer p(FormApp({AnimationRec("ANI", 2, "15")}), files.dir.path());
  const ControlRec& c = p.app().controls[0];
  const ControlRun& run = p.player().run_of(c);
  // Two passes of two frames on the real timer, then it rests on the first.
  QTRY_COMPARE_WITH_TIMEOUT(run.animation_stopped, true, 10000);
  EXPECT_EQ(run.animation_passes, 2);
  EXPECT_EQ(c.current_frame, 1);
  EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());
  EXPECT_TRUE(AnimationOf(p, "ANI")->timer().isActive());  // it keeps ticking, stopped
}

TEST(Animation, EachTickShowsTheNextFrameAndPassesAreCounted) {
  Files files("r.bmp\ng.bmp\ny.bmp\n");
  RunningPlayer p(FormApp({AnimationRec("ANI", 2)}), files.dir.path());
  Animation* a = AnimationOf(p, "ANI");
  const ControlRun& run = p.player().run_of(p.app().controls[0]);
  // Two passes of three frames, then the first frame again: the sixth tick ends the second pass
  // and stops the animation.
  const QRgb expected[] = {kRed.rgb(),   kGreen.rgb(),  kYellow.rgb(), kRed.rgb(),
                           kGreen.rgb(), kYellow.rgb(), kRed.rgb()};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(Shown(p, "ANI"), expected[i]) << "frame " << i;
    // Checked before the tick, so entry i is the state after i ticks, and only the last entry may
    // be stopped.
    EXPECT_EQ(run.animation_stopped, i + 1 == std::size(expected)) << "frame " << i;
    a->Tick();
  }
  EXPECT_EQ(run.animation_passes, 2);
  // A tick after the stop changes neither the frame nor the colour.
  a->Tick();
  EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());
}

TEST(Animation, LoopCountsOtherThanPositiveRunForever) {
  // Passes are compared with the loop count for equality.
  for (int loops : {-1, 0, -3}) {
    Files files("r.bmp\ng.bmp\n");
    RunningPlayer p(FormApp({AnimationRec("ANI", loops)}), files.dir.path());
    Animation* a = AnimationOf(p, "ANI");
    // Nine ticks over two frames complete four passes and end on frame 2. The count of passes only
    // grows from zero, so it never meets a loop count of zero or less.
    for (int i = 0; i < 9; ++i) a->Tick();
    const ControlRec& c = p.app().controls[0];
    EXPECT_FALSE(p.player().run_of(c).animation_stopped) << loops;
    EXPECT_EQ(c.current_frame, 2) << loops;
  }
}

TEST(Animation, StopShowsTheFirstFrameAndStartRestarts) {
  Files files("r.bmp\ng.bmp\ny.bmp\n");
  RunningPlayer p(FormApp({AnimationRec("ANI", 1)}), files.dir.path());
  Animation* a = AnimationOf(p, "ANI");
  const ControlRun& run = p.player().run_of(p.app().controls[0]);
  a->Tick();
  ASSERT_EQ(Shown(p, "ANI"), kGreen.rgb());

  StopAnimation(p.player(), "ANI");
  EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());
  // The timer goes on ticking after a stop, so a tick must leave the first frame in place.
  a->Tick();
  EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());

  // A run that ended restarts from the first frame with no passes counted.
  StartAnimation(p.player(), "ANI");
  // With three frames and a loop count of 1, the third tick ends the run.
  for (int i = 0; i < 3; ++i) a->Tick();
  EXPECT_TRUE(run.animation_stopped);
  StartAnimation(p.player(), "ANI");
  EXPECT_EQ(run.animation_passes, 0);
  a->Tick();
  EXPECT_EQ(Shown(p, "ANI"), kGreen.rgb());
  EXPECT_FALSE(run.animation_stopped);
}

TEST(Animation, StartsStoppedOnItsFirstFrameWithOption7) {
  Files files("r.bmp\ng.bmp\n");
  // The endless loop count makes sure that the stop seen below comes from option7 and not from
  // finished passes.
  ControlRec rec = AnimationRec("ANI", -1);
  rec.option7 = 1;
  RunningPlayer p(FormApp({rec}), files.dir.path());
  Animation* a = AnimationOf(p, "ANI");
  a->Tick();
  EXPECT_TRUE(p.player().run_of(p.app().controls[0]).animation_stopped);
  EXPECT_EQ(p.app().controls[0].colour1.blue, 0);  // the record keeps the file's channel
  EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());
  StartAnimation(p.player(), "ANI");
  a->Tick();
  EXPECT_EQ(Shown(p, "ANI"), kGreen.rgb());
}

TEST(Animation, FramesThatDoNotLoad) {
  {
    // A frame without a picture leaves the previous one showing.
    Files files("r.bmp\nmissing.bmp\ng.bmp\n");
    RunningPlayer p(FormApp({AnimationRec("ANI", -1)}), files.dir.path());
    Animation* a = AnimationOf(p, "ANI");
    a->Tick();
    // The frame number moves on although the picture does not.
    EXPECT_EQ(p.app().controls[0].current_frame, 2);
    EXPECT_EQ(Shown(p, "ANI"), kRed.rgb());
    a->Tick();
    EXPECT_EQ(Shown(p, "ANI"), kGreen.rgb());
  }
  {
    // Carriage returns belong to the names, so no frame of this list loads.
    Files files("r.bmp\r\ng.bmp\r\n\r\n");
    RunningPlayer p(FormApp({AnimationRec("ANI", -1)}), files.dir.path());
    Animation* a = AnimationOf(p, "ANI");
    // The third line holds a carriage return, so it is not empty and does not end the list; it
    // counts as a frame.
    EXPECT_EQ(a->frame_count(), 3);
    // True once the list has been read, even if none of its pictures could be.
    EXPECT_TRUE(a->frames_loaded());
    EXPECT_EQ(Shown(p, "ANI"), kFormColour.rgb());
    a->Tick();
    EXPECT_EQ(Shown(p, "ANI"), kFormColour.rgb());
  }
}

TEST(Animation, ClickAndSpacePostTheClickName) {
  Files files("r.bmp\n");
  ControlRec rec = AnimationRec("ANI", -1);
  rec.click_name = "CLICKED";
  rec.alt_name = "a.wav";
  Application app = FormApp({rec});
  // The click name opens a message box with these two texts, and its line in the log is what the
  // test counts.
  app.string_vars = {MakeStringVar("CAP", "c"), MakeStringVar("TXT", "clicked")};
  app.message_boxes = {MakeMessageBox("CLICKED", "CAP", "TXT")};
  RunningPlayer p(std::move(app), files.dir.path());
  QWidget* w = p.Widget("ANI");
  auto clicks = [&] { return p.log().count("message box none \"c\" \"clicked\""); };

  QTest::mouseClick(w, Qt::LeftButton, {}, {5, 5});
  // The click name is posted, not run at once, so the log is read only after the events have been
  // handled.
  RunningPlayer::Settle();
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(p.log().contains("play wave a.wav"));
  EXPECT_FALSE(p.player().run_of(p.app().controls[0]).pressed);
  // The key going down only marks the control as pressed; the click follows when it is released.
  QTest::keyPress(w, Qt::Key_Space);
  EXPECT_TRUE(p.player().run_of(p.app().controls[0]).pressed);
  QTest::keyRelease(w, Qt::Key_Space);
  RunningPlayer::Settle();
  EXPECT_EQ(clicks(), 2);
}

}  // namespace
}  // namespace korset::ui
