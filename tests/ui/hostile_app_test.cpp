// SPDX-License-Identifier: MIT
// Applications built to break the player: every integer of every record at
// the extremes, and every control disabled every way, pointed at, clicked,
// typed into and painted. Nothing may crash, and the sanitizer build
// reports nothing.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "actions/control_ops.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/field_table.h"
#include "controls/control_base.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeIntVar;
using korset::testing::MakeMenuItem;
using korset::testing::MakeMessageBox;
using korset::testing::MakeNumberVar;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::MakeWindow;
using testing::RunningPlayer;

// Drives whole applications through a running player and relies on the absence of a crash more
// than on checked results. EveryRecordApp supplies the records and controls, and the field tables
// supply one setter for each int32 field. Each test changes the records first and then moves them
// into a RunningPlayer, since a player takes the application over. Input goes to both the main
// form and a dialog's form, and because a handler may close either one, widgets are held in
// QPointer and tested again between events. The last test stands apart and checks the caption text
// for a pointer move.
constexpr std::string_view kDialog = "DLG";

// Every control refers to the same records by name: text T, font F and brush B. EveryRecordApp
// makes all three, so a renamed record there must be renamed here too.
ControlRec Control(std::string name, ControlKind kind, std::string form, int y) {
  ControlRec c =
      korset::testing::MakePlacedControl(std::move(name), kind, std::move(form), 10, y, 120, 22);
  c.content = "T";
  c.font_name = "F";
  c.back_name = "B";
  return c;
}

// The list comes from the player's own table, so a kind added to that table is tested with no
// change here.
std::vector<ControlKind> AllKinds() {
  std::vector<ControlKind> kinds;
  for (const ControlKindTraits& k : ControlKindTable()) kinds.push_back(k.kind);
  return kinds;
}

// The lookup's result is dereferenced unchecked, so pass only kinds that have a name, such as
// those from AllKinds().
std::string KindName(ControlKind kind) {
  return std::string(*ControlKindToName(static_cast<std::int32_t>(kind)));
}

// One record of every kind, one control of every kind on the main form and
// on a dialog's form.
Application EveryRecordApp() {
  Application app;
  app.header.title = "hostile";
  app.header.width = 400;
  app.header.height = 300;
  app.header.show_pointer_position = 1;
  app.menu_items = {MakeMenuItem("ITEM", "BOX")};
  app.string_vars = {MakeStringVar("S", "string")};
  app.text_vars = {MakeTextVar("T", 50, "some text")};
  app.int_vars = {MakeIntVar("N", 7)};
  app.number_vars = {MakeNumberVar("X", 1.5)};
  DbLinkRec db;
  db.name = "DB";
  app.databases = {db};
  app.message_boxes = {MakeMessageBox("BOX", "S", "T")};
  app.dialogs = {MakeDialog(std::string(kDialog))};
  WindowRec window = MakeWindow("WIN");
  window.owner_name = "MAIN_WINDOW";
  app.windows = {window};
  FontRec font;
  font.name = "F";
  // In a LOGFONT a negative height asks for a character height, here 12, where a positive one
  // would ask for a cell height.
  font.logfont.height = -12;
  app.fonts = {font};
  BrushRec brush;
  brush.name = "B";
  brush.red = 200;
  app.brushes = {brush};
  int y = 0;
  for (ControlKind kind : AllKinds()) {
    // The form's name is part of the control's, which keeps names unique across the application.
    // DisabledControls finds the main form's controls by the "_MAIN_WINDOW" ending.
    for (std::string form : {std::string("MAIN_WINDOW"), std::string(kDialog)}) {
      ControlRec c = Control(KindName(kind) + "_" + form, kind, form, y);
      c.click_name = "CLICKED";
      app.controls.push_back(c);
    }
    // Controls are 22 high, so rows at 0, 24, 48 and so on leave two pixels between them and no
    // control covers another.
    y += 24;
  }
  // N stands on both sides, so a click has an action to run without bringing in a second variable.
  app.actions = {MakeAction("CLICKED", 163, "N", "N")};
  return app;
}

// Points at, clicks, right-clicks, double-clicks, types into and paints
// every control of `form`. The controls may go while this runs.
void Exercise(Form& form) {
  // The widgets are collected before any event is sent, because a handler may close the form and
  // end its control list. After this loop neither the form nor its controls are touched, only
  // these pointers, which turn null when their widget is destroyed.
  std::vector<QPointer<QWidget>> widgets;
  for (ControlBase* control : form.controls()) widgets.emplace_back(control->widget());
  for (const QPointer<QWidget>& w : widgets) {
    if (!w) continue;
    const QPoint middle = w->rect().center();
    QTest::mouseMove(w, middle);
    // Any event may run a handler that destroys the widget, so each step tests the pointer again.
    // The point stays the one measured at the start, even if the widget has been resized since.
    if (w) QTest::mouseClick(w, Qt::LeftButton, {}, middle);
    if (w) QTest::mouseClick(w, Qt::RightButton, {}, middle);
    if (w) QTest::mouseDClick(w, Qt::LeftButton, {}, middle);
    if (w) QTest::keyClick(w, Qt::Key_A);
    if (w) QTest::keyClick(w, Qt::Key_Return);
    if (w) (void)w->grab();
    RunningPlayer::Settle();
  }
}

// Runs the whole application: both forms opened, exercised and painted.
void RunAndExercise(Application app) {
  RunningPlayer p(std::move(app));
  // The form is built directly, not through an action, and has no parent, so this function must
  // delete it.
  QPointer<Form> dialog = new Form(p.shell(), std::string(kDialog), nullptr);
  dialog->resize(300, 200);
  dialog->CreateFormControls();
  dialog->show();
  RunningPlayer::Settle();
  Exercise(p.main_form());
  // Exercising the main form may already have closed the dialog.
  if (dialog) Exercise(*dialog);
  (void)p.window().grab();
  // Deleting null does nothing, so this holds if the dialog went by itself. It comes before the
  // player's destruction, as the form was built on the player's shell.
  delete dialog.data();
}

// ---------------------------------------------------------------------------
// Every int32 field of every record kind at the extremes.

struct FieldCase {
  std::string record;  ///< the record kind
  std::string field;
  // The std::function hides the record type, so cases for the header and for every list fit in one
  // vector. It holds no application and can be applied to any.
  std::function<void(Application&, std::int32_t)> set;  ///< sets it in every record of the kind
};

// R must be named by the caller, because a lambda cannot be deduced against a std::function
// parameter. The list is looked up when a case is applied, so it is that application's list and
// not one seen while collecting.
template <class R>
void AddFieldCases(std::vector<FieldCase>& cases, std::string record,
                   std::function<std::vector<R>*(Application&)> list) {
  for (const Field<R>& f : Fields<R>()) {
    // The setter casts the field's address to an int32 pointer, which is right only for this kind
    // of field.
    if (f.kind != FieldKind::Int32 || !f.ref) continue;
    auto ref = f.ref;
    cases.push_back({record, std::string(f.name), [list, ref](Application& app, std::int32_t v) {
                       // All records of the kind change together: a "control" case alters every
                       // control on both forms. An empty list changes nothing.
                       for (R& r : *list(app)) *static_cast<std::int32_t*>(ref(r)) = v;
                     }});
  }
}

std::vector<FieldCase> AllFieldCases() {
  std::vector<FieldCase> cases;
  // The header is a single record and not a list, so AddFieldCases cannot serve it.
  for (const Field<AppHeader>& f : Fields<AppHeader>()) {
    if (f.kind != FieldKind::Int32 || !f.ref) continue;
    auto ref = f.ref;
    cases.push_back({"header", std::string(f.name), [ref](Application& app, std::int32_t v) {
                       *static_cast<std::int32_t*>(ref(app.header)) = v;
                     }});
  }
  // Each list named below needs at least one record in EveryRecordApp, or its cases would pass
  // without changing anything.
  AddFieldCases<MenuItemRec>(cases, "menu_item", [](Application& a) { return &a.menu_items; });
  AddFieldCases<StringVarRec>(cases, "string_var", [](Application& a) { return &a.string_vars; });
  AddFieldCases<TextVarRec>(cases, "text_var", [](Application& a) { return &a.text_vars; });
  AddFieldCases<IntVarRec>(cases, "int_var", [](Application& a) { return &a.int_vars; });
  AddFieldCases<NumberVarRec>(cases, "number_var", [](Application& a) { return &a.number_vars; });
  AddFieldCases<DbLinkRec>(cases, "database", [](Application& a) { return &a.databases; });
  AddFieldCases<MessageBoxRec>(cases, "message_box",
                               [](Application& a) { return &a.message_boxes; });
  AddFieldCases<DialogRec>(cases, "dialog", [](Application& a) { return &a.dialogs; });
  AddFieldCases<WindowRec>(cases, "window", [](Application& a) { return &a.windows; });
  AddFieldCases<FontRec>(cases, "font", [](Application& a) { return &a.fonts; });
  AddFieldCases<BrushRec>(cases, "brush", [](Application& a) { return &a.brushes; });
  AddFieldCases<ControlRec>(cases, "control", [](Application& a) { return &a.controls; });
  AddFieldCases<ActionRec>(cases, "action", [](Application& a) { return &a.actions; });
  return cases;
}

class HostileField : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(HostileField, EveryIntegerFieldOfEveryRecordKind) {
  const std::vector<FieldCase> cases = AllFieldCases();
  // With no cases the loop would pass having tested nothing.
  ASSERT_GT(cases.size(), 100u);  // the tables reached every kind
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.record + "." + c.field);
    // A new application for each case keeps one field extreme at a time.
    Application app = EveryRecordApp();
    c.set(app, GetParam());
    RunAndExercise(std::move(app));
  }
}

// 0x10000 is 65536: its low 16 bits are zero, so a value cut to 16 bits would become 0.
INSTANTIATE_TEST_SUITE_P(Extremes, HostileField,
                         ::testing::Values(INT32_MIN, -1, 0x10000, INT32_MAX),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                           // Test names allow no minus sign, so they are spelled out by position:
                           // index 1 is -1, "MinusOne". The order must match the values above, and
                           // a fifth value would need its own case, or it would repeat "Int32Max".
                           switch (param.index) {
                             case 0:
                               return std::string("Int32Min");
                             case 1:
                               return std::string("MinusOne");
                             case 2:
                               return std::string("Hex10000");
                             default:
                               return std::string("Int32Max");
                           }
                         });

// ---------------------------------------------------------------------------
// Every control kind, disabled every way.

struct DisableWay {
  std::string name;
  std::function<void(ControlRec&)> at_creation;  ///< null: disabled by the action
};

// The first three ways edit the record before the player exists. The null one leaves the records
// alone, and the test disables the controls once they are running.
std::vector<DisableWay> DisableWays() {
  return {
      {"Option8", [](ControlRec& c) { c.option8 = 1; }},
      {"Option1", [](ControlRec& c) { c.option1 = 1; }},
      {"Option6", [](ControlRec& c) { c.option6 = 1; }},
      {"EnableAction", nullptr},
  };
}

TEST(DisabledControls, EveryKindDisabledEveryWayTakesPointerClicksKeysAndPaints) {
  for (const DisableWay& way : DisableWays()) {
    Application app = EveryRecordApp();
    // This must precede the move into the player below.
    if (way.at_creation)
      for (ControlRec& c : app.controls) way.at_creation(c);
    RunningPlayer p(std::move(app));
    QPointer<Form> dialog = new Form(p.shell(), std::string(kDialog), nullptr);
    dialog->resize(300, 200);
    dialog->CreateFormControls();
    dialog->show();
    // Both forms have created their controls by now, so the action meets live ones.
    if (!way.at_creation)
      for (ControlRec& c : p.app().controls) EnableControl(p.player(), c.name, false, true);
    for (ControlKind kind : AllKinds()) {
      SCOPED_TRACE(way.name + " " + KindName(kind));
      QPointer<QWidget> w = p.Widget(KindName(kind) + "_MAIN_WINDOW");
      if (!w) continue;  // a browser host has no widget of its own
      const QPoint middle = w->rect().center();
      QTest::mouseMove(w, middle);
      // Sent directly, Enter and Leave are handled before the call returns, wherever the
      // platform's pointer is.
      QEvent enter(QEvent::Enter);
      if (w) QApplication::sendEvent(w, &enter);
      QEvent leave(QEvent::Leave);
      if (w) QApplication::sendEvent(w, &leave);
      if (w) QTest::mouseClick(w, Qt::LeftButton, {}, middle);
      if (w) QTest::mouseClick(w, Qt::RightButton, {}, middle);
      if (w) QTest::mouseDClick(w, Qt::LeftButton, {}, middle);
      if (w) QTest::keyClick(w, Qt::Key_A);
      if (w) (void)w->grab();
      RunningPlayer::Settle();
      EXPECT_TRUE(w);  // no click on a disabled control runs anything that closes it
    }
    // The dialog's controls also get the Return key here, but no check that they survive.
    Exercise(*dialog);
    delete dialog.data();
  }
}

// ---------------------------------------------------------------------------
// The pointer position in the caption counts from the client area.

TEST(PointerPosition, EveryKindShowsClientCoordinates) {
  // A one-pixel frame in each kind's column of borders: the middle of a
  // 41 x 31 control is 19, 14 of its client area.
  for (ControlKind kind : AllKinds()) {
    if (kind == ControlKind::WebBrowser) continue;  // the browser tracks nothing
    SCOPED_TRACE(KindName(kind));
    ControlRec c = Control("C", kind, "MAIN_WINDOW", 20);
    // Odd sizes give an exact middle: 20 pixels lie on either side of x 20, and 15 above and below
    // y 15.
    c.width = 41;
    c.height = 31;
    c.border = kind == ControlKind::PushButton || kind == ControlKind::RichEdit ? 3 : 2;
    Application app;
    app.header.width = 400;
    app.header.height = 300;
    app.header.show_pointer_position = 1;
    app.text_vars = {MakeTextVar("T", 50, "x")};
    app.controls = {c};
    RunningPlayer p(std::move(app));
    QWidget* w = p.Widget("C");
    ASSERT_NE(w, nullptr);
    const QPoint middle(20, 15);
    // The global position is derived from the local one, so the two agree whichever the receiver
    // reads.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle), QPointF(w->mapToGlobal(middle)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    // The event was handled synchronously, so the caption can be read at once. The header's title
    // was left unset, and the position is the whole caption.
    EXPECT_EQ(p.window().windowTitle(), " X 19 - Y 14");
  }
}

}  // namespace
}  // namespace korset::ui
