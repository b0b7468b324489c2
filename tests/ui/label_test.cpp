// SPDX-License-Identifier: MIT
#include "controls/label.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QScreen>
#include <QTest>

#include "actions/control_ops.h"
#include "actions/hints.h"
#include "actions/label_ticks.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeMessageBox;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

// Runs labels inside a whole player and checks what they draw and how they react. A test builds an
// Application from plain records, adjusts them, and moves it into a RunningPlayer, so changes to a
// record must come before that move; later reads go through Rec. Mouse, key and tick calls then
// drive the label, and the result is read from three places: pixels from OnScreen, fields such as
// pressed and option5 in the live record, and lines in the player's log. Names raised by a click
// are posted, so Settle has to run before Clicks counts them.
const QColor kForm(0, 0, 255);
const QColor kPaper(250, 250, 200);
const QColor kText(200, 0, 0);
const QColor kHighlight(0, 160, 0);

// A blue main form that leaves the focus where it is when activated, a big
// bold font, a paper brush, a text to show, and a click name ("CLICKED")
// that shows a message box, which leaves a line in the log.
Application FormApp() {
  Application app;
  app.header.keep_focus = 1;
  app.header.width = 400;
  app.header.height = 300;
  app.header.red = kForm.red();
  app.header.green = kForm.green();
  app.header.blue = kForm.blue();
  FontRec font;
  font.name = "BIG";
  // A large bold face gives strokes wide enough to hold pixels of the pure text colour; the pixel
  // searches below match exactly and would miss blended edge pixels.
  font.logfont.height = -20;
  font.logfont.weight = 700;
  app.fonts = {font};
  BrushRec paper;
  paper.name = "PAPER";
  paper.red = kPaper.red();
  paper.green = kPaper.green();
  paper.blue = kPaper.blue();
  app.brushes = {paper};
  // Controls and message boxes refer to these by name: a label whose content is MSG shows "Hello",
  // and CLICKED takes its caption and text from CAP and TXT.
  app.string_vars = {MakeStringVar("MSG", "Hello"), MakeStringVar("CAP", "c"),
                     MakeStringVar("TXT", "clicked"), MakeStringVar("HELP", "Press here"),
                     MakeStringVar("TIP", "A tip")};
  app.message_boxes = {MakeMessageBox("CLICKED", "CAP", "TXT")};
  return app;
}

// The defaults make a visible, left-aligned label 120 by 30 pixels. Tests with several labels pass
// a y at least 40 apart, so that the labels do not overlap and the pointer is over one at a time.
ControlRec LabelRec(std::string name, std::string content = "MSG", int y = 10) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = "MAIN_WINDOW";
  c.kind = 1;
  c.content = std::move(content);
  c.visible = 1;
  c.x = 10;
  c.y = y;
  c.width = 120;
  c.height = 30;
  c.border = 1;
  c.font_name = "BIG";
  c.back_name = "PAPER";
  // colour1 is the resting text colour and colour2 the highlighted one, so finding one and not the
  // other in an image tells which state was painted.
  c.colour1 = {kText.red(), kText.green(), kText.blue()};
  c.colour2 = {kHighlight.red(), kHighlight.green(), kHighlight.blue()};
  return c;
}

// Returns the live record inside the running player, not a copy, so a reference taken once keeps
// showing later state changes. The name must exist, as the lookup result is dereferenced
// unchecked.
ControlRec& Rec(RunningPlayer& p, std::string_view name) {
  return *FindByName(p.app().controls, name);
}
// Gives null when the widget is not a Label, as with the group box made from a label record with
// option1 set.
Label* LabelOf(RunningPlayer& p, std::string_view name) {
  return dynamic_cast<Label*>(p.Widget(name));
}

// The form as it shows where the widget is: the widget over what lies beneath.
QImage OnScreen(RunningPlayer& p, QWidget* w) {
  // Rendered at once: letting events run here would let the form's timers
  // blink, tick or scroll in the middle of a test.
  return p.main_form().grab(w->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Matches the exact RGB value, so an antialiased pixel mixed from text and background does not
// count.
bool Has(const QImage& img, const QColor& colour) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == colour) return true;
  return false;
}

// The first and last columns that hold a pixel of `colour`, or {-1, -1}.
std::pair<int, int> Columns(const QImage& img, const QColor& colour) {
  // Columns are visited from left to right, so the first hit fixes `first` and each later hit
  // moves `last`. With hits in columns 4, 5 and 9 the result is {4, 9}.
  int first = -1, last = -1;
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixelColor(x, y) == colour) {
        if (first < 0) first = x;
        last = x;
        // One hit settles a column, so the rest of its rows are skipped.
        break;
      }
  return {first, last};
}

// The colour expected where the focus mark inverts what lies beneath: the form's (0, 0, 255)
// becomes (255, 255, 0) and the paper's (250, 250, 200) becomes (5, 5, 55).
QColor Inverted(const QColor& c) {
  return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// Counts whole log lines equal to the one CLICKED leaves, so sounds and other entries do not
// disturb the number.
qsizetype Clicks(RunningPlayer& p) {
  return p.log().count("message box none \"c\" \"clicked\"");
}

void MoveTo(QWidget* w, QPoint pos) {
  QTest::mouseMove(w, pos);
}

TEST(Label, ShowsItsValueOnItsBrushInTheFirstColour) {
  Application app = FormApp();
  app.controls = {LabelRec("L")};
  RunningPlayer p(std::move(app));
  QWidget* w = p.Widget("L");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelOf(p, "L")->Text(), "Hello");
  QImage img = OnScreen(p, w);
  // Two pixels in from the bottom right corner, which is clear of both the text and a focus mark
  // on the outermost edge.
  EXPECT_EQ(img.pixelColor(w->width() - 2, w->height() - 2), kPaper);
  EXPECT_TRUE(Has(img, kText));
  EXPECT_FALSE(Has(img, kHighlight));
}

TEST(Label, AlignmentPlacesTheText) {
  struct Case {
    int align;
    const char* where;
  };
  for (const Case& c : {Case{0, "left"}, Case{2, "centre"}, Case{3, "right"}}) {
    Application app = FormApp();
    app.controls = {LabelRec("L")};
    // At 200 pixels the label is wider than the text, so the three alignments give clearly
    // different columns; the centre is at 100 and the last column is 199.
    app.controls[0].width = 200;
    app.controls[0].align = c.align;
    RunningPlayer p(std::move(app));
    auto [first, last] = Columns(OnScreen(p, p.Widget("L")), kText);
    ASSERT_GE(first, 0) << c.where;
    if (c.align == 0) {
      EXPECT_LE(first, 3) << c.where;
    } else if (c.align == 2) {
      EXPECT_NEAR((first + last) / 2, 100, 3) << c.where;
    } else {
      EXPECT_GE(last, 196) << c.where;
    }
    // The span of the ink must stay well below the label's width; otherwise text filling the label
    // could satisfy the left and right checks alike.
    EXPECT_LT(last - first, 120) << c.where;
  }
}

TEST(Label, BorderStylesInsetTheClientArea) {
  struct Case {
    int border, inset;
  };
  // The inset is the first diagonal pixel that shows the brush. For border 4 that is (3, 3), while
  // (2, 2) must still belong to the border.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 3}, Case{5, 5}, Case{6, 2}}) {
    Application app = FormApp();
    // No string has this name, so no text can cover the sampled corner pixels.
    app.controls = {LabelRec("L", "NOTHING")};
    app.controls[0].border = c.border;
    app.controls[0].option6 = 1;  // no focus mark over the edges
    RunningPlayer p(std::move(app));
    QImage img = OnScreen(p, p.Widget("L"));
    EXPECT_EQ(img.pixelColor(c.inset, c.inset), kPaper) << c.border;
    // With inset 0 there is no border pixel to sample, since (-1, -1) is outside the image.
    if (c.inset > 0) {
      EXPECT_NE(img.pixelColor(c.inset - 1, c.inset - 1), kPaper) << c.border;
    }
    if (c.border == 2) {
      EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    }
  }
}

TEST(Label, ANullBrushLetsTheFormShowThrough) {
  Application app = FormApp();
  app.controls = {LabelRec("L")};
  app.controls[0].back_name = "NULL_BRUSH";
  RunningPlayer p(std::move(app));
  QImage img = OnScreen(p, p.Widget("L"));
  EXPECT_EQ(img.pixelColor(118, 28), kForm);
  EXPECT_TRUE(Has(img, kText));
}

TEST(Label, HoverHighlightWithOption3) {
  Application app = FormApp();
  app.controls = {LabelRec("HOVER"), LabelRec("PLAIN", "MSG", 60)};
  app.controls[0].option3 = 1;
  RunningPlayer p(std::move(app));
  QWidget* hover = p.Widget("HOVER");
  QWidget* plain = p.Widget("PLAIN");

  MoveTo(hover, {20, 10});
  EXPECT_TRUE(p.player().run_of(Rec(p, "HOVER")).pressed);
  QImage img = OnScreen(p, hover);
  EXPECT_TRUE(Has(img, kHighlight));
  EXPECT_FALSE(Has(img, kText));

  // Straight onto a label without the option: the first returns to its
  // first colour, the second does not highlight.
  MoveTo(plain, {20, 10});
  EXPECT_FALSE(p.player().run_of(Rec(p, "HOVER")).pressed);
  EXPECT_FALSE(p.player().run_of(Rec(p, "PLAIN")).pressed);
  img = OnScreen(p, hover);
  EXPECT_TRUE(Has(img, kText));
  EXPECT_FALSE(Has(img, kHighlight));
  EXPECT_FALSE(Has(OnScreen(p, plain), kHighlight));
}

TEST(Label, TransparentLabelFocusedByAPress) {
  Application app = FormApp();
  app.controls = {LabelRec("L")};
  app.controls[0].back_name = "NULL_BRUSH";
  app.controls[0].click_name = "CLICKED";
  RunningPlayer p(std::move(app));
  Label* label = LabelOf(p, "L");
  ControlRec& c = Rec(p, "L");
  label->clearFocus();  // whatever the window's activation did
  ASSERT_FALSE(label->hasFocus());

  // The press that gives the focus highlights but is not latched.
  QTest::mousePress(label, Qt::LeftButton, {}, {20, 10});
  EXPECT_TRUE(label->hasFocus());
  EXPECT_TRUE(label->focused());
  EXPECT_TRUE(p.player().run_of(c).pressed);
  EXPECT_FALSE(p.player().run_of(c).press_shown);
  QImage img = OnScreen(p, label);
  EXPECT_TRUE(Has(img, kHighlight));
  EXPECT_EQ(img.pixelColor(0, 0), Inverted(kForm));  // the focus mark over the form
  EXPECT_EQ(img.pixelColor(1, 0), kForm);            // dotted
  EXPECT_EQ(img.pixelColor(118, 28), kForm);

  // The release raises the name and takes the mark away; the focus stays.
  QTest::mouseRelease(label, Qt::LeftButton, {}, {20, 10});
  EXPECT_FALSE(p.player().run_of(c).pressed);
  EXPECT_FALSE(label->focused());
  EXPECT_TRUE(label->hasFocus());
  img = OnScreen(p, label);
  EXPECT_EQ(img.pixelColor(0, 0), kForm);
  EXPECT_TRUE(Has(img, kText));
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 1);

  // The next press, on the focused label, is latched.
  QTest::mousePress(label, Qt::LeftButton, {}, {20, 10});
  EXPECT_TRUE(p.player().run_of(c).press_shown);
  EXPECT_TRUE(p.player().run_of(c).pressed);
  // Both flags are the player's; the record keeps the file's fields.
  EXPECT_EQ(c.option5, 0);
  EXPECT_EQ(c.pressed, 0);
}

TEST(Label, FocusMarkOnAFocusedLabel) {
  Application app = FormApp();
  app.controls = {LabelRec("L"), LabelRec("OTHER", "MSG", 60)};
  RunningPlayer p(std::move(app));
  Label* label = LabelOf(p, "L");
  EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);

  QTest::mouseClick(label, Qt::LeftButton, {}, {20, 10});
  ASSERT_TRUE(label->hasFocus());
  EXPECT_FALSE(p.player().run_of(Rec(p, "L")).pressed);
  EXPECT_FALSE(
      p.player().run_of(Rec(p, "L")).press_shown);  // without a click name the latch is cleared
  QImage img = OnScreen(p, label);
  EXPECT_EQ(img.pixelColor(0, 0), Inverted(kPaper));
  EXPECT_EQ(img.pixelColor(119, 29), Inverted(kPaper));
  EXPECT_EQ(img.pixelColor(1, 0), kPaper);

  // Losing the focus removes the mark.
  FocusControl(p.player(), "OTHER");
  EXPECT_FALSE(label->focused());
  EXPECT_EQ(OnScreen(p, label).pixelColor(0, 0), kPaper);
}

TEST(Label, Option6NeverTakesTheFocus) {
  Application app = FormApp();
  app.controls = {LabelRec("L")};
  app.controls[0].option6 = 1;
  app.controls[0].click_name = "CLICKED";
  RunningPlayer p(std::move(app));
  Label* label = LabelOf(p, "L");
  EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);

  QTest::mouseClick(label, Qt::LeftButton, {}, {20, 10});
  RunningPlayer::Settle();
  EXPECT_FALSE(label->hasFocus());
  EXPECT_EQ(Clicks(p), 1);
  EXPECT_FALSE(p.player().run_of(Rec(p, "L")).pressed);  // not highlighted by the press either

  // Given the focus from outside, it still shows no mark.
  FocusControl(p.player(), "L");
  ASSERT_TRUE(label->hasFocus());
  EXPECT_EQ(OnScreen(p, label).pixelColor(0, 0), kPaper);
}

TEST(Label, ClickRaisesItsNameAfterItsOwnStateChange) {
  Application app = FormApp();
  app.controls = {LabelRec("L")};
  app.controls[0].click_name = "CLICKED";
  app.controls[0].alt_name = "SND.WAV";
  RunningPlayer p(std::move(app));
  Label* label = LabelOf(p, "L");
  ControlRec& c = Rec(p, "L");
  // What the label shows when the name runs.
  std::vector<int> pressed_when_run;
  p.host().set_log([&](const QString& line) {
    if (line.startsWith("message box")) pressed_when_run.push_back(p.player().run_of(c).pressed);
    p.log() << line;
  });

  QTest::mousePress(label, Qt::LeftButton, {}, {20, 10});
  QTest::mouseRelease(label, Qt::LeftButton, {}, {20, 10});
  EXPECT_EQ(Clicks(p), 0);  // posted: it runs after the release
  RunningPlayer::Settle();
  EXPECT_EQ(p.log(), QStringList({"play wave SND.WAV", "message box none \"c\" \"clicked\""}));
  EXPECT_EQ(pressed_when_run, std::vector<int>{0});

  // Space presses and releases like the button; a posted click is a release.
  QTest::keyClick(label, Qt::Key_Space);
  ClickControl(p.player(), "L");
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 3);

  // A release after the pointer has left raises nothing.
  QTest::mousePress(label, Qt::LeftButton, {}, {20, 10});
  QTest::mouseRelease(label, Qt::LeftButton, {}, {200, 10});
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 3);
}

// alt_name serves two roles. With entry_sound 1 it plays when the pointer enters and a click plays
// DEF.WAV; with 0 entry is silent and the click plays it.
TEST(Label, SoundsOnEntryAndClick) {
  struct Case {
    int entry_sound;
    QStringList on_entry, on_click;
  };
  const Case cases[] = {
      {1, {"play wave SND.WAV"}, {"play wave DEF.WAV"}},
      {0, {}, {"play wave SND.WAV"}},
  };
  for (const Case& k : cases) {
    Application app = FormApp();
    app.controls = {LabelRec("L")};
    app.controls[0].alt_name = "SND.WAV";
    app.controls[0].entry_sound = k.entry_sound;
    RunningPlayer p(std::move(app));
    QWidget* w = p.Widget("L");
    // Drops whatever start-up logged, so that the comparison sees the entry sound alone.
    p.log().clear();
    MoveTo(w, {20, 10});
    MoveTo(w, {30, 12});  // once per entry
    EXPECT_EQ(p.log(), k.on_entry) << k.entry_sound;
    p.log().clear();
    QTest::mouseClick(w, Qt::LeftButton, {}, {30, 12});
    EXPECT_EQ(p.log(), k.on_click) << k.entry_sound;
  }
}

TEST(Label, HintDisplaysShowTheHintWhileThePointerRests) {
  Application app = FormApp();
  TextVarRec hint = MakeTextVar("HINT", 100);
  // This flag ties the variable to the hint, so each label whose content is HINT becomes a display
  // for it.
  hint.is_hint = 1;
  app.text_vars = {hint};
  app.controls = {LabelRec("SOURCE"), LabelRec("STATUS1", "HINT", 100),
                  LabelRec("STATUS2", "HINT", 150)};
  app.controls[0].hint_name = "HELP";
  app.controls[2].back_name = "NULL_BRUSH";  // a transparent display too
  RunningPlayer p(std::move(app));
  Label* s1 = LabelOf(p, "STATUS1");
  Label* s2 = LabelOf(p, "STATUS2");
  EXPECT_EQ(s1->Text(), "");

  MoveTo(p.Widget("SOURCE"), {20, 10});
  EXPECT_EQ(s1->Text(), "Press here");
  EXPECT_EQ(s2->Text(), "Press here");
  EXPECT_TRUE(Has(OnScreen(p, s2), kText));

  // A point on the bare form, right of and below the labels, so the pointer leaves SOURCE without
  // entering another control.
  MoveTo(&p.main_form(), {300, 250});
  EXPECT_EQ(s1->Text(), "");
  EXPECT_EQ(s2->Text(), "");
  EXPECT_EQ(p.player().values().hint, "");
  QImage img = OnScreen(p, s2);
  EXPECT_FALSE(Has(img, kText));
  EXPECT_EQ(img.pixelColor(5, 5), kForm);
}

TEST(Label, ATransparentHintDisplayLeavesNoOldTextBehind) {
  Application app = FormApp();
  TextVarRec hint = MakeTextVar("HINT", 100);
  hint.is_hint = 1;
  app.text_vars = {hint};
  app.controls = {LabelRec("STATUS", "HINT", 100)};
  app.controls[0].back_name = "NULL_BRUSH";
  // Wide enough for the long hint to reach past column 100, far beyond where the short one ends.
  app.controls[0].width = 300;
  RunningPlayer p(std::move(app));
  QWidget* w = p.Widget("STATUS");
  // What the window shows, repainted only where it changed.
  auto screen = [&] {
    RunningPlayer::Settle();
    // OnScreen would not do here: it renders the form afresh, which would hide pixels left over
    // from the old text. The grab reads what is really on the screen.
    QImage all = p.window().screen()->grabWindow(p.window().winId()).toImage();
    // The grab covers the whole window, so the label's origin is mapped to window coordinates
    // before cutting it out.
    return all.copy(QRect(w->mapTo(&p.window(), QPoint(0, 0)), w->size()))
        .convertToFormat(QImage::Format_RGB32);
  };
  SetHintText(p.player(), "WWWWWWWWWWWW");
  auto [first, last] = Columns(screen(), kText);
  // Guards the checks below: unless the old text reached this far, a clear area there would prove
  // nothing.
  ASSERT_GT(last, 100);
  SetHintText(p.player(), "i");
  QImage after = screen();
  EXPECT_TRUE(Has(after, kText));
  EXPECT_LT(Columns(after, kText).second, 20);
  // `last` is still the right edge of the old text, where the form must show again.
  EXPECT_EQ(after.pixelColor(last, 10), kForm);
}

TEST(Label, BlinkAlternatesOnTheSlowTick) {
  Application app = FormApp();
  app.controls = {LabelRec("L")};
  RunningPlayer p(std::move(app));
  SetBlink(p.player(), "L", true);
  Label* label = LabelOf(p, "L");

  // The first tick hides the text and the second brings it back. Text() itself turns empty, so the
  // phase can be read without looking at pixels.
  TickBlink(p.player());
  EXPECT_EQ(label->Text(), "");
  EXPECT_FALSE(Has(OnScreen(p, label), kText));
  TickBlink(p.player());
  EXPECT_EQ(label->Text(), "Hello");
  EXPECT_TRUE(Has(OnScreen(p, label), kText));

  // Off: the label stays in the phase it is in.
  TickBlink(p.player());
  // Switched off after a third tick, in the hidden phase; the fourth tick then changes nothing and
  // the text stays empty.
  SetBlink(p.player(), "L", false);
  TickBlink(p.player());
  EXPECT_EQ(label->Text(), "");
}

TEST(Label, ClockAndDateLabels) {
  Application app = FormApp();
  TextVarRec clock = MakeTextVar("CLOCK", 16);
  clock.is_time = 1;
  // The stored text differs from a date on purpose: the label must show today's date at start in
  // its place.
  TextVarRec date = MakeTextVar("DATE", 16, "stored");
  date.is_date = 1;
  app.text_vars = {clock, date};
  app.controls = {LabelRec("CLOCK", "CLOCK"), LabelRec("DATE", "DATE", 50),
                  LabelRec("PLAIN", "MSG", 90)};
  app.controls[0].back_name = "NULL_BRUSH";
  RunningPlayer p(std::move(app));
  EXPECT_EQ(LabelOf(p, "DATE")->Text(), QDate::currentDate().toString("MM/dd/yy").toStdString());

  // Hours go to a twelve-hour clock with leading zeros: 13 becomes 01 PM, and 5 and 9 become 05
  // and 09.
  TickClock(p.player(), MakeClockText(13, 5, 9));
  EXPECT_EQ(LabelOf(p, "CLOCK")->Text(), "01:05:09 PM");
  EXPECT_TRUE(Has(OnScreen(p, p.Widget("CLOCK")), kText));
  EXPECT_EQ(LabelOf(p, "PLAIN")->Text(), "Hello");
}

TEST(Label, TooltipCursorTabStopAndDisabled) {
  Application app = FormApp();
  app.controls = {LabelRec("TIPPED"), LabelRec("UNTIPPED", "MSG", 50), LabelRec("OFF", "MSG", 90)};
  app.controls[0].tooltip_name = "TIP";
  app.controls[0].option4 = 1;
  // A tooltip name that matches no string gives an empty tooltip, not the name itself.
  app.controls[1].tooltip_name = "NO_SUCH_STRING";
  app.controls[2].option8 = 1;
  app.controls[2].click_name = "CLICKED";
  RunningPlayer p(std::move(app));
  QWidget* tipped = p.Widget("TIPPED");
  EXPECT_EQ(tipped->toolTip(), "A tip");
  EXPECT_EQ(p.Widget("UNTIPPED")->toolTip(), "");

  MoveTo(tipped, {20, 10});
  EXPECT_EQ(tipped->cursor().shape(), Qt::PointingHandCursor);
  MoveTo(p.Widget("UNTIPPED"), {20, 10});
  EXPECT_EQ(p.Widget("UNTIPPED")->cursor().shape(), Qt::ArrowCursor);

  QWidget* off = p.Widget("OFF");
  EXPECT_FALSE(off->isEnabled());
  EXPECT_FALSE(Has(OnScreen(p, off), kText));  // disabled text is drawn greyed
  ClickControl(p.player(), "OFF");             // a posted click still ends a click
  RunningPlayer::Settle();
  EXPECT_EQ(Clicks(p), 1);
}

TEST(Label, GroupBoxIsAFrameWithTheText) {
  Application app = FormApp();
  app.controls = {LabelRec("GROUP")};
  ControlRec& g = app.controls[0];
  g.option1 = 1;
  g.visible = 0;  // a group box is always shown
  g.option6 = 0;
  g.height = 80;
  g.click_name = "CLICKED";
  RunningPlayer p(std::move(app));
  QWidget* w = p.Widget("GROUP");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(dynamic_cast<Label*>(w), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents));

  QImage img = OnScreen(p, w);
  EXPECT_TRUE(Has(img, kText));
  EXPECT_EQ(img.pixelColor(60, 50), kForm);  // nothing painted inside the frame
  EXPECT_NE(img.pixelColor(0, 50), kForm);   // the frame's left side
  EXPECT_NE(img.pixelColor(60, 79), kForm);  // and its bottom
  EXPECT_EQ(img.pixelColor(4, 2), kForm);    // above the frame's top
  EXPECT_EQ(img.pixelColor(7, 1), kPaper);   // the text on its brush

  // None of the label's behaviour.
  MoveTo(&p.main_form(), w->geometry().topLeft() + QPoint(60, 50));
  EXPECT_FALSE(p.player().run_of(Rec(p, "GROUP")).pressed);
  EXPECT_EQ(Clicks(p), 0);
}

}  // namespace
}  // namespace korset::ui
