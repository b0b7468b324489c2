// SPDX-License-Identifier: MIT
// What screen readers and UI automation find of each kind of control.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include "appfile/control_kinds.h"
#include "platform/control_window.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/bmp_files.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::TempDir;
using testing::RunningPlayer;
using testing::SolidBmp;

// Checks the role, name, state and value that Qt's accessibility interface reports for the
// controls of a running player. Each test fills an application with records, starts a player on it
// and queries the interface of the widget found by its record's name. Captions come from the
// variables named in a control's content, so variables and controls must both be in place before
// the player starts. Later changes go through the control's window, and the interface is then read
// again.
ControlRec On(std::string name, ControlKind kind, int y, std::string content = {}) {
  ControlRec c =
      korset::testing::MakePlacedControl(std::move(name), kind, "MAIN_WINDOW", 10, y, 120, 20);
  c.content = std::move(content);
  return c;
}

// One row of the table: the record name used to find the widget, then the role and name its
// interface must report.
struct Expected {
  const char* control;
  QAccessible::Role role;
  const char* name;
};

TEST(Accessibility, EveryKindOfControlHasANameAndARole) {
  TempDir dir;
  // The picture button and the bitmap control both name this file as their content.
  dir.Write("face.bmp", SolidBmp(16, 16, Qt::red));
  dir.Write("frames.txt", "face.bmp\r\n");
  Application app;
  app.header.width = 600;
  app.header.height = 800;
  app.string_vars = {MakeStringVar("OK_TEXT", "OK"),    MakeStringVar("MILK", "&Milk"),
                     MakeStringVar("TOTAL", "Total:"),  MakeStringVar("NEWS", "News today"),
                     MakeStringVar("GROUP", "Options"), MakeStringVar("TYPED", "typed text")};
  // A variable without text. The radio button and the label that use it have no caption, so their
  // record names have to stand in.
  app.text_vars = {MakeTextVar("EMPTY", 10)};
  ControlRec picture = On("picture_btn", ControlKind::PushButton, 40, "face.bmp");
  picture.transparent = 1;  // a face drawn from a bitmap, with no caption
  ControlRec notes = On("notes_edit", ControlKind::Edit, 190, "TYPED");
  notes.option1 = 1;  // multi-line
  ControlRec group = On("group_box", ControlKind::Label, 420, "GROUP");
  // On a label this switch makes a group box, which changes the expected role from StaticText to
  // Grouping.
  group.option1 = 1;
  app.controls = {
      On("ok_btn", ControlKind::PushButton, 10, "OK_TEXT"),
      picture,
      On("milk_check", ControlKind::CheckBox, 70, "MILK"),
      On("size_radio", ControlKind::RadioButton, 100, "EMPTY"),
      On("name_edit", ControlKind::Edit, 130, "TYPED"),
      notes,
      On("doc_rich", ControlKind::RichEdit, 220),
      On("drinks_list", ControlKind::ListBox, 250),
      On("size_combo", ControlKind::ComboBox, 280),
      On("total_label", ControlKind::Label, 310, "TOTAL"),
      On("empty_label", ControlKind::Label, 340, "EMPTY"),
      On("news_marquee", ControlKind::Marquee, 370, "NEWS"),
      On("logo_bitmap", ControlKind::Bitmap, 450, "face.bmp"),
      On("cup_animation", ControlKind::Animation, 480, "frames.txt"),
      group,
  };
  // The application is moved into the player, so from here on its records are reached through
  // p.app().
  RunningPlayer p(std::move(app), dir.path());

  // A caption names the control (without its mnemonic mark); a control
  // that shows its text as content, or shows none, is named by its record.
  const Expected expected[] = {
      {"ok_btn", QAccessible::Button, "OK"},
      {"picture_btn", QAccessible::Button, "picture_btn"},
      {"milk_check", QAccessible::CheckBox, "Milk"},
      {"size_radio", QAccessible::RadioButton, "size_radio"},
      {"name_edit", QAccessible::EditableText, "name_edit"},
      {"notes_edit", QAccessible::EditableText, "notes_edit"},
      {"doc_rich", QAccessible::EditableText, "doc_rich"},
      {"drinks_list", QAccessible::List, "drinks_list"},
      {"size_combo", QAccessible::ComboBox, "size_combo"},
      {"total_label", QAccessible::StaticText, "Total:"},
      {"empty_label", QAccessible::StaticText, "empty_label"},
      {"news_marquee", QAccessible::StaticText, "News today"},
      {"group_box", QAccessible::Grouping, "Options"},
      {"logo_bitmap", QAccessible::Graphic, "logo_bitmap"},
      {"cup_animation", QAccessible::Animation, "cup_animation"},
  };
  for (const Expected& e : expected) {
    // Puts the control's name into each failure message of this round, as the checks below do not
    // mention it.
    SCOPED_TRACE(e.control);
    QWidget* widget = p.Widget(e.control);
    // The assertions stop the whole test, since the lines after them would use a null pointer.
    // Controls further down the table then go unchecked.
    ASSERT_NE(widget, nullptr);
    // Qt owns the interface and caches it for the widget, so it must not be deleted here.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), e.role);
    // For the check box this compares "Milk" with a caption stored as "&Milk".
    EXPECT_EQ(iface->text(QAccessible::Name), e.name);
  }
  // Marks read as the control shows them.
  ControlWindow* radio = FindByName(p.app().controls, "size_radio")->window;
  // Fetched once and read before and after the change, so the state must be looked up live and not
  // copied when the interface is made.
  QAccessibleInterface* radio_iface = QAccessible::queryAccessibleInterface(p.Widget("size_radio"));
  EXPECT_TRUE(radio_iface->state().checkable);
  EXPECT_FALSE(radio_iface->state().checked);
  // Sets the mark through the window, without a click, so no click action is involved.
  radio->SetCheckState(1);
  EXPECT_TRUE(radio_iface->state().checked);
  // The content of an edit is its value, not its name.
  QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(p.Widget("name_edit"));
  // The text comes from the variable TYPED, while the table above expects this edit's name to be
  // "name_edit".
  EXPECT_EQ(edit->text(QAccessible::Value), "typed text");
}

// Follows one interface through three captions: the variable's text, a new text and none. A name
// that was stored when the interface was first fetched would fail at the second step.
TEST(Accessibility, TheNameFollowsTheCaption) {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.text_vars = {MakeTextVar("CAPTION", 20, "Start")};
  app.controls = {On("go_btn", ControlKind::PushButton, 10, "CAPTION"),
                  On("go_check", ControlKind::CheckBox, 40, "CAPTION")};
  RunningPlayer p(std::move(app));
  // Both controls take their caption from the same variable. The check box must still read "Start"
  // after the button's text was changed, so setting a control's text must not reach the other
  // control.
  for (const char* control : {"go_btn", "go_check"}) {
    SCOPED_TRACE(control);
    ControlWindow* window = FindByName(p.app().controls, control)->window;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p.Widget(control));
    EXPECT_EQ(iface->text(QAccessible::Name), "Start");
    // Changes the caption on the window itself and not in the variable.
    window->SetText("Stop");
    EXPECT_EQ(iface->text(QAccessible::Name), "Stop");
    window->SetText("");  // no caption left: the record names it
    EXPECT_EQ(iface->text(QAccessible::Name), control);
  }
}

}  // namespace
}  // namespace korset::ui
