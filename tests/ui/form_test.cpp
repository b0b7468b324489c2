// SPDX-License-Identifier: MIT
#include "forms/form.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "actions/dispatcher.h"
#include "controls/control_base.h"
#include "controls/marquee.h"
#include "look/window_table.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeIntVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

// The numbers by which records store the three kinds used here; Control casts them to ControlKind.
constexpr std::int32_t kLabel = 1;
constexpr std::int32_t kListBox = 5;
constexpr std::int32_t kMarquee = 13;

ControlRec Control(std::string name, std::int32_t kind, std::string form, int y) {
  return korset::testing::MakePlacedControl(std::move(name), static_cast<ControlKind>(kind),
                                            std::move(form), 10, y, 200, 20);
}

// The main form gets one control and the dialog three, so the counts show which form a control
// joined. The marquees share one text and one step, so any difference in their movement comes from
// the form that steps them.
Application TwoFormApp() {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  DialogRec dialog = MakeDialog("DLG");
  dialog.mode = 1;  // modeless
  dialog.frame_style = 1;
  dialog.width = 300;
  dialog.height = 200;
  app.dialogs = {dialog};
  app.text_vars = {MakeTextVar("T", 50, "scrolling")};
  // The values differ so that the copy of N into AFTER can be seen.
  app.int_vars = {MakeIntVar("N", 7), MakeIntVar("AFTER", 0)};
  ControlRec main_marquee = Control("M1", kMarquee, "MAIN_WINDOW", 10);
  ControlRec dialog_marquee = Control("M2", kMarquee, "DLG", 10);
  // The loop changes the local records, so it has to run before they are copied into app.controls.
  for (ControlRec* m : {&main_marquee, &dialog_marquee}) {
    m->content = "T";
    m->align = 5;  // the step
  }
  ControlRec list = Control("L", kListBox, "DLG", 40);
  list.height = 80;
  app.controls = {main_marquee, dialog_marquee, list, Control("LBL", kLabel, "DLG", 130)};
  // The list's right button sets AFTER and closes the dialog its list is on.
  app.actions = {MakeAction("L_RBTN", 163, "N", "AFTER"), MakeAction("L_RBTN", 151, "DLG")};
  return app;
}

// The dialog's form, opened as its name opens it.
Form* OpenDialogForm(RunningPlayer& p) {
  // The dialog is modeless, so this call returns while it stays open and the lookup below can find
  // it.
  RunNamed(p.player(), p.main_form().handle(), "DLG");
  return p.shell().OpenFormNamed("DLG");
}

TEST(Form, KeepsItsOwnControlsAndStepsOnlyItsOwnMarquees) {
  RunningPlayer p(TwoFormApp());
  QPointer<Form> dialog = OpenDialogForm(p);
  EXPECT_EQ(p.main_form().controls().size(), 1u);
  EXPECT_EQ(dialog->controls().size(), 3u);
  EXPECT_EQ(p.shell().OpenFormNamed("DLG"), dialog.data());

  ControlRec& m1 = *FindByName(p.app().controls, "M1");
  ControlRec& m2 = *FindByName(p.app().controls, "M2");
  auto at = [&p](const ControlRec& c) { return p.player().run_of(c).marquee_x; };
  const std::int32_t m1_at = at(m1);
  const std::int32_t m2_at = at(m2);
  p.main_form().StepMarquees();
  EXPECT_EQ(at(m1), m1_at - 5);
  EXPECT_EQ(at(m2), m2_at);  // the dialog's timer steps it, not the main form's
  dialog->StepMarquees();
  EXPECT_EQ(at(m2), m2_at - 5);
  delete dialog->holder();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(m2.window, nullptr);
  EXPECT_EQ(p.shell().OpenFormNamed("DLG"), nullptr);

  // Opened again, the dialog's marquee goes on from where its text stood.
  dialog = OpenDialogForm(p);
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(at(m2), m2_at - 5);
  dialog->StepMarquees();
  EXPECT_EQ(at(m2), m2_at - 10);
  delete dialog->holder();
}

// The action closes the form that owns the list whose press handler is still running. Destroying
// the widgets right there would return control into a deleted object, so closing and deleting are
// two steps.
TEST(Form, ClosedByItsOwnControlsHandlerItGoesAfterTheHandlerReturns) {
  RunningPlayer p(TwoFormApp());
  QPointer<Form> dialog = OpenDialogForm(p);
  ControlRec& list = *FindByName(p.app().controls, "L");
  auto* box = dynamic_cast<ControlBase*>(list.window);
  ASSERT_NE(box, nullptr);
  // Mouse events for a scroll area go to its viewport. The pointer is fetched before the press
  // because the action clears list.window.
  auto* view = qobject_cast<QAbstractScrollArea*>(box->widget());
  ASSERT_NE(view, nullptr);

  // The right button runs L_RBTN at once, inside the list's own press handler.
  QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  // Both actions named L_RBTN have run by the time the press returns: the 7 comes from the first,
  // the cleared windows from the second.
  EXPECT_EQ(FindByName(p.app().int_vars, "AFTER")->value, 7);
  EXPECT_EQ(list.window, nullptr);  // the form is closed: no windows for its controls
  EXPECT_EQ(FindByName(p.app().controls, "LBL")->window, nullptr);
  EXPECT_EQ(p.shell().OpenFormNamed("DLG"), nullptr);
  ASSERT_FALSE(dialog.isNull());  // but its widgets live until the handler is over
  EXPECT_FALSE(dialog->isVisible());
  QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, QPoint(5, 5));

  // Deferred deletions wait for the event loop, so they are sent explicitly here to complete the
  // second step.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

// A dialog record bears the main window's name, and SHUT asks to close that name. The main form
// must keep its controls and stay visible.
TEST(Form, TheMainWindowsFormIsNotClosedByADialogOfItsName) {
  Application app = TwoFormApp();
  app.dialogs = {MakeDialog("MAIN_WINDOW")};
  app.actions = {MakeAction("SHUT", 151, "MAIN_WINDOW")};
  RunningPlayer p(std::move(app));
  RunNamed(p.player(), p.main_form().handle(), "SHUT");
  // Settling gives a close that was merely posted the chance to happen before the checks.
  RunningPlayer::Settle();
  EXPECT_NE(FindByName(p.app().controls, "M1")->window, nullptr);
  EXPECT_TRUE(p.window().isVisible());
}

// A form of tens of thousands of controls: Qt paints a widget's children with
// one level of recursion each, so held as direct children of the form they
// would overflow the stack at the first paint.
TEST(Form, AFormOfThirtyThousandControlsPaintsAndTakesThePointerWhereItsControlsAre) {
  constexpr int kMany = 30000;
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  // The first control, under every tile made after its own, takes clicks;
  // a hidden control of a later tile over it does not, until it is shown.
  ControlRec target = korset::testing::MakePlacedControl("TARGET", ControlKind::Label,
                                                         "MAIN_WINDOW", 310, 20, 60, 20);
  target.click_name = "HIT";
  app.controls.push_back(target);
  for (int i = 0; i < kMany; ++i)
    app.controls.push_back(korset::testing::MakePlacedControl("L" + std::to_string(i),
                                                              ControlKind::Label, "MAIN_WINDOW",
                                                              i % 150 * 2, 60 + i / 150, 2, 1));
  ControlRec cover = korset::testing::MakePlacedControl("COVER", ControlKind::Label, "MAIN_WINDOW",
                                                        310, 20, 60, 20);
  cover.visible = 0;
  app.controls.push_back(cover);
  app.actions = {MakeAction("SHOW_COVER", 7, "COVER")};
  RunningPlayer p(std::move(app));
  Form& form = p.main_form();
  ASSERT_EQ(form.controls().size(), static_cast<std::size_t>(kMany + 2));

  std::size_t most_children = form.children().size();
  for (const QWidget* w : form.findChildren<QWidget*>())
    most_children = std::max<std::size_t>(most_children, w->children().size());
  EXPECT_LE(most_children, 1000u);

  const QImage image = form.grab().toImage();  // every control painted at once
  EXPECT_FALSE(image.isNull());

  const QPoint on_target(340, 30);
  EXPECT_EQ(form.childAt(on_target), p.Widget("TARGET"));
  EXPECT_EQ(form.childAt(QPoint(1, 60)), p.Widget("L0"));
  EXPECT_EQ(form.childAt(QPoint(299, 60 + (kMany - 1) / 150)), p.Widget("L29999"));
  EXPECT_EQ(form.childAt(QPoint(350, 200)), nullptr);  // the form itself
  RunActions(p.player(), "SHOW_COVER");
  RunningPlayer::Settle();
  EXPECT_EQ(form.childAt(on_target), p.Widget("COVER"));
}

TEST(WindowTable, AHandleOfADestroyedWindowReadsAsNoneAndIsNeverReused) {
  WindowTable table;
  // 0 stands for no window, so no widget may receive it.
  EXPECT_EQ(table.HandleOf(nullptr), 0u);
  auto* first = new QWidget;
  const WindowHandle h = table.HandleOf(first);
  EXPECT_NE(h, 0u);
  EXPECT_EQ(table.HandleOf(first), h);  // one handle per window
  EXPECT_EQ(table.WidgetOf(h), first);
  // The table isn't told of the deletion, yet it must drop the entry by itself.
  delete first;
  EXPECT_EQ(table.WidgetOf(h), nullptr);
  EXPECT_EQ(table.size(), 0u);
  // A new window, even at the same address, gets a new handle.
  QWidget second;
  // The widget is declared after the table and so is destroyed before it, while the table is still
  // there to notice.
  EXPECT_NE(table.HandleOf(&second), h);
  EXPECT_EQ(table.WidgetOf(h), nullptr);
  EXPECT_EQ(table.WidgetOf(12345), nullptr);
}

// Painting has to look up the marquee's text, and the values that the actions share must come
// through unchanged. Each field is given a recognisable value first, and the text is changed so
// that there is something new to read.
TEST(Marquee, PaintingReadsTheValueWithoutChangingWhatTheApplicationSees) {
  RunningPlayer p(TwoFormApp());
  ValueState& v = p.player().values();
  v.scratch = "scratch";
  v.hint = "hint";
  v.kind = ValueKind::Integer;
  v.last_integer = 42;
  FindByName(p.app().text_vars, "T")->data = "new text";
  auto* marquee = dynamic_cast<Marquee*>(FindByName(p.app().controls, "M1")->window);
  ASSERT_NE(marquee, nullptr);
  // grab() paints before it returns, so the fields can be compared at once.
  marquee->grab();
  EXPECT_EQ(v.scratch, "scratch");
  EXPECT_EQ(v.hint, "hint");
  EXPECT_EQ(v.kind, ValueKind::Integer);
  EXPECT_EQ(v.last_integer, 42);
}

}  // namespace
}  // namespace korset::ui
