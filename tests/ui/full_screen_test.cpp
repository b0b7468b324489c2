// SPDX-License-Identifier: MIT
// Full screen and the scale on a screen of a known size: the offscreen
// platform's, and sizes given to the scale's choice.

#include "shell/full_screen.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "shell/screen_fit.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeMenuItem;
using korset::testing::MakeMessageBox;
using korset::testing::MakePlacedControl;
using korset::testing::MakeStringVar;
using testing::RunningPlayer;

const QColor kForm(10, 120, 200);

Application App(int border_style) {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.header.border_style = border_style;
  app.header.red = kForm.red();
  app.header.green = kForm.green();
  app.header.blue = kForm.blue();
  // An item that shows F11 as its key: without Ctrl, Shift or Alt it has no
  // accelerator, and the key stays the player's.
  app.menu_items = {MakeMenuItem("mi_one", "ONE")};
  app.menu_items[0].key = 0x7A;  // the F11 virtual key
  app.menu_items[0].shortcut = "F11";
  app.string_vars = {MakeStringVar("CAP", "c"), MakeStringVar("TXT", "t")};
  app.message_boxes = {MakeMessageBox("ONE", "CAP", "TXT")};
  app.controls = {MakePlacedControl("WIDE", ControlKind::Label, "MAIN_WINDOW", 10, 10, -1, 30)};
  return app;
}

QRect Screen() {
  return QGuiApplication::primaryScreen()->geometry();
}

void PressF11(RunningPlayer& p) {
  QTest::keyClick(&p.window(), Qt::Key_F11);
  RunningPlayer::Settle();
}

TEST(FullScreen, AFixedSizeApplicationIsCentredOnItsColourUntilF11) {
  Application app = App(0);
  app.header.x = 30;
  app.header.y = 40;
  app.header.fixed_position = 1;  // the user cannot move it; full screen still can
  RunningPlayer p(std::move(app));
  MainWindow& w = p.window();
  ASSERT_EQ(w.minimumSize(), w.maximumSize());
  const QSize designed = w.size();
  const QSize client = w.centralWidget()->size();
  ASSERT_LT(designed.width(), Screen().width());
  ASSERT_LT(designed.height(), Screen().height());

  PressF11(p);
  ASSERT_TRUE(w.isFullScreen());
  EXPECT_EQ(w.geometry(), Screen());
  EXPECT_TRUE(p.log().isEmpty()) << p.log().join("\n").toStdString();  // no menu item ran
  // The menu bar and the client area keep their designed sizes, as one
  // block in the middle of the screen.
  const QPoint corner((Screen().width() - designed.width()) / 2,
                      (Screen().height() - designed.height()) / 2);
  EXPECT_EQ(w.menuBar()->geometry().topLeft(), corner);
  EXPECT_EQ(w.centralWidget()->size(), client);
  EXPECT_EQ(w.centralWidget()->geometry().bottomRight(),
            corner + QPoint(designed.width() - 1, designed.height() - 1));
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(2, 2), kForm);
  EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), kForm);
  EXPECT_EQ(shot.pixelColor(corner.x() + designed.width() / 2, corner.y() + designed.height() - 5),
            kForm);  // the form itself

  PressF11(p);
  EXPECT_FALSE(w.isFullScreen());
  EXPECT_EQ(w.size(), designed);
  EXPECT_EQ(w.pos(), QPoint(30, 40));
  w.move(200, 100);  // as a drag of the caption would
  RunningPlayer::Settle();
  EXPECT_EQ(w.pos(), QPoint(30, 40));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.menuBar()->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(w.centralWidget()->size(), client);
}

TEST(FullScreen, AResizableApplicationGetsTheWholeScreenAndItsLayoutFollows) {
  RunningPlayer p(App(4));
  MainWindow& w = p.window();
  const QSize designed = w.size();
  QWidget* wide = p.Widget("WIDE");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->width(), p.main_form().width() - 10);

  w.full_screen()->Enter();
  RunningPlayer::Settle();
  ASSERT_TRUE(w.isFullScreen());
  EXPECT_EQ(w.geometry(), Screen());
  EXPECT_EQ(w.centralWidget()->width(), Screen().width());
  EXPECT_EQ(w.centralWidget()->height(), Screen().height() - w.menuBar()->height());
  EXPECT_EQ(p.main_form().width(), Screen().width());
  EXPECT_EQ(wide->width(), Screen().width() - 10);  // a width of -1 reaches the right edge

  PressF11(p);
  EXPECT_FALSE(w.isFullScreen());
  EXPECT_EQ(w.size(), designed);
  EXPECT_EQ(wide->width(), p.main_form().width() - 10);
}

// The window's size at scale 1, the screen's room, what was asked, and the
// scale chosen; a line says so when an asked scale was lowered.
TEST(ScaleChoice, TheLargestThatFitsTheScreenOnTheDesktop) {
  struct Case {
    QSize needs, room;
    int asked;
    bool fit, headless;
    int scale;
    bool says;
  } cases[] = {
      {{520, 430}, {1280, 900}, 3, false, false, 2, true},
      {{520, 430}, {1280, 900}, 2, false, false, 2, false},
      {{520, 430}, {1280, 900}, 1, true, false, 2, false},
      {{200, 150}, {1280, 900}, 1, true, false, 6, false},    // 1200 x 900 fits exactly
      {{100, 50}, {3840, 2160}, 1, true, false, 8, false},    // never past the largest
      {{2000, 1000}, {1280, 900}, 1, true, false, 1, false},  // never below 1
      {{2000, 1000}, {1280, 900}, 4, false, false, 1, true},
      {{520, 430}, {1280, 900}, 3, false, true, 3, false},  // headless: as asked
      {{520, 430}, {800, 800}, 1, true, true, 1, false},    // fit: the virtual screen
      {{200, 150}, {800, 800}, 1, true, true, 4, false},
      {{520, 430}, {0, 0}, 3, false, false, 3, false},  // no screen to go by
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.needs.width() << "x" << c.needs.height() << " on " << c.room.width() << "x"
                 << c.room.height() << " asked " << c.asked << (c.fit ? " fit" : "")
                 << (c.headless ? " headless" : ""));
    Options options;
    options.scale = c.asked;
    options.scale_fit = c.fit;
    options.headless = c.headless;
    const ScaleChoice choice = ChooseScale(options, c.needs, c.room);
    EXPECT_EQ(choice.scale, c.scale);
    EXPECT_EQ(!choice.note.empty(), c.says) << choice.note;
  }
  Options three;
  three.scale = 3;
  EXPECT_EQ(ChooseScale(three, {520, 430}, {1280, 900}).note,
            "korset: at --scale 3 the window (1560 x 1290) does not fit the screen (1280 x 900): "
            "drawn at --scale 2");
}

TEST(ScaleChoice, AWindowNeedsItsOuterSizeAndFullScreenItsClientArea) {
  Application app = App(0);
  EXPECT_EQ(MainWindowNeeds(app.header, false), QSize(300, 200));
  EXPECT_EQ(MainWindowNeeds(app.header, true), MainWindow::DesignedClientSize(app.header, false));
  EXPECT_LT(MainWindowNeeds(app.header, true).height(), 200);
  // The room is the screen's own pixels.
  EXPECT_EQ(ScreenRoom(true), Screen().size());
}

}  // namespace
}  // namespace korset::ui
