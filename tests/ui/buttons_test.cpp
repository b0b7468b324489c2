// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "actions/action_kinds.h"
#include "actions/control_ops.h"
#include "controls/check_box.h"
#include "controls/push_button.h"
#include "controls/radio_button.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeIntVar;
using korset::testing::MakeStringVar;
using testing::RunningPlayer;

// Drives push buttons, check boxes and radio buttons in a running player with synthetic mouse, key
// and pointer events, then checks marks, focus, sounds and variables. Button builds a control
// record, App adds the variables and actions the click names refer to, and RunningPlayer turns the
// result into live widgets. A click posts its click name, and the action of that name leaves its
// trace in COUNT or STATE. Marks can be read straight after the event, but posted actions need
// RunningPlayer::Settle first, so the tests settle before they read a variable.
enum Kind { kPush = 3, kRadio = 4, kCheck = 7 };

// The controls are 24 high, so tests that stack them at y 10, 40 and 70 leave 6 pixels between
// neighbours. With x and the width fixed, kIn and kOut mean the same place on each of them.
ControlRec Button(std::string name, Kind kind, int y, std::string click = "HIT") {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = "MAIN_WINDOW";
  c.kind = kind;
  c.visible = 1;
  c.x = 10;
  c.y = y;
  c.width = 100;
  c.height = 24;
  c.click_name = std::move(click);
  // Check boxes and radio buttons get the wave name too, so a silent click on them shows that the
  // kind of control decides about the sound, not a missing name.
  c.alt_name = "CLICK.WAV";
  c.option2 = 1;  // check boxes toggle, radio buttons clear their group
  // The flag works differently by kind: a push button with 1 loses its Tab focus (see
  // CreationStyles), while a check box with 1 has it.
  c.option6 = kind == kPush ? 0 : 1;
  return c;
}

std::int32_t Action(std::string_view name) {
  return ActionKindByName(name).value();
}

// "HIT" adds one to COUNT; "READ" stores the check state of `read` in STATE.
Application App(std::vector<ControlRec> controls, std::string read = "B") {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  // STATE starts at -1, which is neither unchecked (0) nor checked (1), so a READ that did not run
  // can be told from one that stored 0.
  app.int_vars = {MakeIntVar("ONE", 1), MakeIntVar("COUNT", 0), MakeIntVar("STATE", -1)};
  // For var_add the source comes before the target: ONE is added into COUNT.
  app.actions = {MakeAction("HIT", Action("var_add"), "ONE", "COUNT"),
                 MakeAction("READ", Action("two_state1_store_check"), read, "STATE"),
                 MakeAction("", Action("var_add"), "ONE", "COUNT")};
  app.controls = std::move(controls);
  return app;
}

// The result of the lookup is dereferenced at once, so the name has to be one of the variables App
// declares.
int Var(RunningPlayer& p, std::string_view name) {
  return FindByName(p.app().int_vars, name)->value;
}
// The text repeats the wave name that Button puts in alt_name; change both together or the count
// stays 0.
int Sounds(RunningPlayer& p) {
  return static_cast<int>(p.log().count("play wave CLICK.WAV"));
}
// Reads the mark through the record's window, so the control's form must already have created it.
// R4 in the radio group test belongs to a form that is not opened and must not be asked for here.
int Check(RunningPlayer& p, std::string_view name) {
  return FindByName(p.app().controls, name)->window->CheckState();
}

// The event goes straight to the widget, so a position outside it still arrives, as it does during
// a real drag. sendEvent returns after delivery, which lets tests check the effect without
// settling.
void Move(QWidget* w, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Focus moves only inside the active window.
void Activate(RunningPlayer& p) {
  p.window().activateWindow();
  // Activation is only a request to the window system, hence the wait. A failed ASSERT leaves this
  // helper but not the calling test.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window()));
}

// Widget coordinates for a 100 × 24 control: kIn is its centre, kOut is on the same row 50 pixels
// past the right edge.
const QPoint kIn(50, 12);
const QPoint kOut(150, 12);

TEST(Buttons, ClickControlIsAReleaseWithoutAPress) {
  RunningPlayer p(App({Button("B", kPush, 10), Button("C", kCheck, 40), Button("R", kRadio, 70)}));
  ClickControl(p.player(), "B");
  RunningPlayer::Settle();
  EXPECT_EQ(Sounds(p), 1);
  EXPECT_EQ(Var(p, "COUNT"), 0);  // no press came before it

  ClickControl(p.player(), "C");
  RunningPlayer::Settle();
  EXPECT_EQ(Check(p, "C"), 1);
  EXPECT_EQ(Var(p, "COUNT"), 1);

  ClickControl(p.player(), "R");
  RunningPlayer::Settle();
  EXPECT_EQ(Check(p, "R"), 1);
  EXPECT_EQ(Var(p, "COUNT"), 2);
  EXPECT_EQ(Sounds(p), 1);  // check and radio buttons make no sound
}

TEST(PushButton, MouseClicksAndDoubleClick) {
  RunningPlayer p(App({Button("B", kPush, 10)}));
  Activate(p);
  QWidget* b = p.Widget("B");
  QTest::mouseClick(b, Qt::LeftButton, {}, kIn);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 1);
  EXPECT_TRUE(b->hasFocus());

  // The second press of a double click arrives as a double-click event.
  QTest::mouseClick(b, Qt::LeftButton, {}, kIn);
  // On a widget, mouseDClick sends the double-click event alone, so the release that ends the
  // click is sent separately. With the plain click before it this takes COUNT from 1 to 3.
  QTest::mouseDClick(b, Qt::LeftButton, {}, kIn);
  QTest::mouseRelease(b, Qt::LeftButton, {}, kIn);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 3);
  EXPECT_EQ(Sounds(p), 3);
}

TEST(PushButton, AnyKeyPressesAndSpaceReleaseClicks) {
  RunningPlayer p(App({Button("B", kPush, 10)}));
  QWidget* b = p.Widget("B");
  b->setFocus();
  // A Space release with no press before it only sounds.
  QTest::keyRelease(b, Qt::Key_Space);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 0);
  EXPECT_EQ(Sounds(p), 1);

  // The press made with A outlasts A's own release, so the Space release further down completes
  // the click.
  QTest::keyPress(b, Qt::Key_A);
  QTest::keyRelease(b, Qt::Key_A);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 0);  // only Space ends a click
  QTest::keyRelease(b, Qt::Key_Space);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 1);

  QTest::keyClick(b, Qt::Key_Space);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 2);
  // One sound for each Space release: the bare one, the one after A and the one in keyClick. COUNT
  // lacks the bare one.
  EXPECT_EQ(Sounds(p), 3);
}

TEST(PushButton, DraggingOffAndBack) {
  ControlRec rec = Button("B", kPush, 10);
  // Gives the pressed face's inner frame a colour of its own, so that one pixel at 1, 1 tells
  // pressed from raised.
  rec.colour3 = {0, 0, 255};
  RunningPlayer p(App({rec}));
  auto* b = static_cast<PushButton*>(p.Widget("B"));
  // The player works on the app's copy of the record, so run_of is asked about that one and not
  // about rec.
  const ControlRec& c = *FindByName(p.app().controls, "B");
  auto dark_corner = [&] { return b->grab().toImage().pixelColor(1, 1) == QColor(0, 0, 255); };

  QTest::mousePress(b, Qt::LeftButton, {}, kIn);
  EXPECT_TRUE(b->pushed());
  EXPECT_TRUE(dark_corner());  // the pressed face's dark inner frame
  Move(b, kOut, Qt::LeftButton);
  EXPECT_FALSE(b->pushed());
  EXPECT_FALSE(dark_corner());
  Move(b, kIn, Qt::LeftButton);
  EXPECT_TRUE(b->pushed());
  QTest::mouseRelease(b, Qt::LeftButton, {}, kIn);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 1);
  EXPECT_FALSE(b->pushed());

  // Released off the button: no click, no sound; the press lasts until the
  // pointer moves over the button with no button held.
  QTest::mousePress(b, Qt::LeftButton, {}, kIn);
  Move(b, kOut, Qt::LeftButton);
  QTest::mouseRelease(b, Qt::LeftButton, {}, kOut);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 1);
  EXPECT_EQ(Sounds(p), 1);
  EXPECT_TRUE(p.player().run_of(c).pressed);
  Move(b, kIn);
  EXPECT_FALSE(p.player().run_of(c).pressed);
  // The hover has dropped the leftover press, so this release finds none and COUNT stays at 1.
  ClickControl(p.player(), "B");
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 1);
}

TEST(PushButton, CreationStyles) {
  ControlRec hidden = Button("H", kPush, 10);
  hidden.visible = 0;
  ControlRec off = Button("D", kPush, 40);
  off.option8 = 1;
  off.option6 = 1;
  RunningPlayer p(App({hidden, off, Button("B", kPush, 70)}));
  EXPECT_FALSE(p.Widget("H")->isVisible());
  EXPECT_FALSE(p.Widget("D")->isEnabled());
  // Tests the Tab bit alone, because policies such as Qt::StrongFocus combine several bits.
  EXPECT_FALSE(p.Widget("D")->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(p.Widget("B")->focusPolicy() & Qt::TabFocus);
}

TEST(CheckBox, ToggleRulesAndCreation) {
  ControlRec fixed = Button("F", kCheck, 40);
  fixed.option2 = 0;
  fixed.option5 = 1;
  fixed.option8 = 1;
  RunningPlayer p(App({Button("B", kCheck, 10), fixed}));
  auto* box = static_cast<CheckBox*>(p.Widget("B"));
  EXPECT_EQ(box->CheckState(), 0);
  EXPECT_EQ(Check(p, "F"), 1);  // option5
  EXPECT_FALSE(p.Widget("F")->isEnabled());
  EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);

  // The third state, set from outside, becomes checked on a click.
  box->SetCheckState(2);
  // The control's numbers are not Qt's: here 1 is checked and 2 the third state, while
  // Qt::PartiallyChecked is 1 and Qt::Checked is 2. Do not cast one to the other.
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  QTest::mouseClick(box, Qt::LeftButton, {}, kIn);
  EXPECT_EQ(box->CheckState(), 1);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_EQ(box->CheckState(), 0);
  RunningPlayer::Settle();
  EXPECT_EQ(Var(p, "COUNT"), 2);

  // Without option2 a click changes no mark but still posts; marks set by
  // actions post nothing.
  FindByName(p.app().controls, "F")->option8 = 0;
  p.Widget("F")->setEnabled(true);
  QTest::mouseClick(p.Widget("F"), Qt::LeftButton, {}, kIn);
  Uncheck(p.player(), "B");
  RunningPlayer::Settle();
  EXPECT_EQ(Check(p, "F"), 1);
  // Two clicks on B and one on F; Uncheck adds nothing.
  EXPECT_EQ(Var(p, "COUNT"), 3);
}

TEST(CheckBox, MarkSideAndBackground) {
  const QColor form(0, 0, 255), brush(255, 255, 0);
  struct Case {
    int align, transparent;
    bool mark_on_left;
    QColor background;
  };
  const Case cases[] = {{0, 0, true, brush}, {1, 0, false, brush}, {0, 1, true, form}};
  for (const Case& k : cases) {
    ControlRec c = Button("C", kCheck, 10);
    c.align = k.align;
    c.transparent = k.transparent;
    c.back_name = "BG";
    Application app = App({c});
    app.header.blue = 255;
    app.brushes = {BrushRec{"BG", 255, 255, 0, {}}};
    RunningPlayer p(std::move(app));
    // Grabbed from the form and not from the check box, so that a transparent one has the form's
    // blue behind it.
    const QImage img = p.main_form().grab(p.Widget("C")->geometry()).toImage();
    // No text: the mark is all the button draws on its background.
    auto has_mark = [&](int x0, int x1) {
      for (int x = x0; x < x1; ++x)
        if (img.pixelColor(x, 12) != k.background) return true;
      return false;
    };
    // This pixel lies between the two end zones searched for the mark and near the top edge, so it
    // shows plain background.
    EXPECT_EQ(img.pixelColor(50, 2), k.background) << k.align << k.transparent;
    EXPECT_EQ(has_mark(0, 30), k.mark_on_left) << k.align << k.transparent;
    EXPECT_EQ(has_mark(70, 100), !k.mark_on_left) << k.align << k.transparent;
  }
}

TEST(Buttons, EmptyClickNamePostsOnlyForCheckBoxes) {
  // The action named "" counts what is posted with an empty name.
  RunningPlayer p(
      App({Button("C", kCheck, 10, ""), Button("R", kRadio, 40, ""), Button("B", kPush, 70, "")}));
  for (const char* name : {"C", "C", "R", "B"})
    QTest::mouseClick(p.Widget(name), Qt::LeftButton, {}, kIn);
  RunningPlayer::Settle();
  // Both come from the two clicks on C. If R or B posted its empty name as well, the count would
  // be 3 or 4.
  EXPECT_EQ(Var(p, "COUNT"), 2);
}

TEST(Buttons, ClickNameRunsAfterTheClickChangedTheMark) {
  for (Kind kind : {kCheck, kRadio}) {
    RunningPlayer p(App({Button("B", kind, 10, "READ")}));
    QTest::mouseClick(p.Widget("B"), Qt::LeftButton, {}, kIn);
    RunningPlayer::Settle();
    // Had the action run before the mark changed, STATE would be 0; had it not run, it would still
    // be -1.
    EXPECT_EQ(Var(p, "STATE"), 1) << kind;
  }
}

TEST(RadioButton, GroupAcrossFormsAndOption2) {
  ControlRec r1 = Button("R1", kRadio, 10);
  ControlRec other = Button("R3", kRadio, 40);
  other.group_name = "H";
  other.option5 = 1;
  ControlRec r2 = Button("R2", kRadio, 10);
  r2.form_name = "SECOND";
  // A group member without a widget: clearing the group has to pass over it.
  ControlRec closed = Button("R4", kRadio, 10);
  closed.form_name = "NOT_OPEN";
  ControlRec plain = Button("R5", kRadio, 70);
  plain.option2 = 0;
  for (ControlRec* c : {&r1, &r2, &closed, &plain}) c->group_name = "G";
  RunningPlayer p(App({r1, other, r2, closed, plain}));
  // Declared after p, so it is destroyed before the shell it was given.
  Form second(p.shell(), "SECOND", nullptr);
  second.CreateFormControls();
  second.show();
  ASSERT_NE(p.Widget("R2"), nullptr);

  QTest::mouseClick(p.Widget("R1"), Qt::LeftButton, {}, kIn);
  EXPECT_EQ(Check(p, "R1"), 1);
  QTest::mouseClick(p.Widget("R2"), Qt::LeftButton, {}, kIn);
  EXPECT_EQ(Check(p, "R2"), 1);
  EXPECT_EQ(Check(p, "R1"), 0);
  EXPECT_EQ(Check(p, "R3"), 1);  // another group

  // Without option2 nothing changes, but the click is still raised.
  QTest::mouseClick(p.Widget("R5"), Qt::LeftButton, {}, kIn);
  RunningPlayer::Settle();
  EXPECT_EQ(Check(p, "R5"), 0);
  EXPECT_EQ(Check(p, "R2"), 1);
  // One each for R1, R2 and R5.
  EXPECT_EQ(Var(p, "COUNT"), 3);
}

// A radio button starts a keyboard group when its group name differs from the last one seen, so
// the order of the records matters. A and B share "-1" and form one group; C brings "g2", starts
// the next and leaves that name in the counter.
TEST(RadioButton, KeyboardGroupsFollowTheLastGroupName) {
  ControlRec a = Button("A", kRadio, 10);
  ControlRec b = Button("B", kRadio, 40);
  ControlRec c = Button("C", kRadio, 70);
  a.group_name = "-1";  // the first radio button starts no group with "-1"
  b.group_name = "-1";
  c.group_name = "g2";
  RunningPlayer p(App({a, b, c}));
  auto* ra = static_cast<RadioButton*>(p.Widget("A"));
  auto* rb = static_cast<RadioButton*>(p.Widget("B"));
  auto* rc = static_cast<RadioButton*>(p.Widget("C"));
  EXPECT_FALSE(ra->starts_group());
  EXPECT_FALSE(rb->starts_group());
  EXPECT_TRUE(rc->starts_group());
  EXPECT_EQ(p.player().counters().last_radio_group, "g2");

  Activate(p);

  ra->setFocus();
  QTest::keyClick(ra, Qt::Key_Down);
  EXPECT_TRUE(rb->hasFocus());
  QTest::keyClick(rb, Qt::Key_Down);  // wraps within the group
  EXPECT_TRUE(ra->hasFocus());
  // Up from the first button wraps to the last of the group, B, and does not reach C.
  QTest::keyClick(ra, Qt::Key_Up);
  EXPECT_TRUE(rb->hasFocus());
  rc->setFocus();
  QTest::keyClick(rc, Qt::Key_Up);  // alone in its group
  EXPECT_TRUE(rc->hasFocus());
  EXPECT_EQ(ra->CheckState() + rb->CheckState() + rc->CheckState(), 0);  // arrows check nothing
}

TEST(Buttons, PointerRules) {
  ControlRec b = Button("B", kPush, 10);
  b.border = 3;  // a one-pixel edge: client coordinates start inside it
  b.option4 = 1;
  b.hint_name = "TIP";
  ControlRec c = Button("C", kCheck, 40);
  c.hint_name = "TIP";
  Application app = App({b, c});
  app.header.show_pointer_position = 1;
  app.string_vars = {MakeStringVar("TIP", "press me")};
  RunningPlayer p(std::move(app));
  QWidget* push = p.Widget("B");
  QWidget* box = p.Widget("C");

  // The one-pixel edge is taken off both coordinates: 4, 13 becomes 3, 12.
  Move(push, {4, 13});
  EXPECT_EQ(p.window().windowTitle(), " X 3 - Y 12");
  EXPECT_EQ(push->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(p.player().values().hint, "press me");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(push, &leave);
  EXPECT_EQ(p.player().values().hint, "");

  Move(box, {7, 9});
  // The box sits at 10, 40, so form coordinates would read 17, 49. It has no edge set, so nothing
  // is subtracted.
  EXPECT_EQ(p.window().windowTitle(), " X 7 - Y 9");  // not the form's coordinates
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(p.player().values().hint, "press me");
  QTest::mouseClick(box, Qt::LeftButton, {}, kIn);  // a click hides the hint
  EXPECT_EQ(p.player().values().hint, "");
}

}  // namespace
}  // namespace korset::ui
