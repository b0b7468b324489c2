// SPDX-License-Identifier: MIT
// Dialogs opened from dialogs and from the main window: which window waits
// for a modal one, and how they go when what opened them goes or the
// application closes.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "forms/dialog_window.h"
#include "forms/form.h"
#include "shell/script_input.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

constexpr std::int32_t kGetLabelText = 1;
constexpr std::int32_t kAppendText = 158;
constexpr std::int32_t kCloseDialog = 151;
constexpr std::int32_t kCloseApplication = 152;

DialogRec Dialog(const std::string& name, std::int32_t mode, int x) {
  DialogRec d = MakeDialog(name);
  d.title = name;
  d.mode = mode;
  d.frame_style = 7;
  d.x = x;
  d.y = 40;
  d.width = 200;
  d.height = 150;
  d.on_close = name + "_CLOSED";
  return d;
}

// A push button of `form` whose click appends "TAG;" to LOG.
ControlRec Button(const std::string& form, const std::string& tag, Application& app) {
  ControlRec c = korset::testing::MakePlacedControl(form + "_BTN", ControlKind::PushButton, form,
                                                    10, 10, 80, 24);
  c.click_name = form + "_BUMP";
  app.string_vars.push_back(MakeStringVar(tag + "_TAG", tag + ";"));
  app.actions.push_back(MakeAction(c.click_name, kAppendText, tag + "_TAG", "LOG"));
  return c;
}

// Each dialog's closing name appends "close" and its name, then what its
// label shows (empty once the label has gone), to LOG.
Application FamilyApp(const std::vector<DialogRec>& dialogs) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.header.on_close = "APP_CLOSED";
  app.text_vars = {MakeTextVar("LOG", 500), MakeTextVar("SHOWN", 100)};
  app.string_vars = {MakeStringVar("APP_TAG", "app;")};
  app.actions = {MakeAction("APP_CLOSED", kAppendText, "APP_TAG", "LOG"),
                 MakeAction("QUIT", kCloseApplication)};
  app.dialogs = dialogs;
  for (const DialogRec& d : dialogs) {
    app.string_vars.push_back(MakeStringVar(d.name + "_TEXT", "(" + d.name + ")"));
    app.string_vars.push_back(MakeStringVar(d.name + "_TAG", "close" + d.name));
    ControlRec label = korset::testing::MakePlacedControl(d.name + "_LABEL", ControlKind::Label,
                                                          d.name, 10, 50, 80, 20);
    label.content = d.name + "_TEXT";
    app.controls.push_back(label);
    app.actions.push_back(MakeAction(d.on_close, kAppendText, d.name + "_TAG", "LOG"));
    app.actions.push_back(MakeAction(d.on_close, kGetLabelText, d.name + "_LABEL", "SHOWN"));
    app.actions.push_back(MakeAction(d.on_close, kAppendText, "SHOWN", "LOG"));
    app.actions.push_back(MakeAction("SHUT_" + d.name, kCloseDialog, d.name));
  }
  return app;
}

std::string Log(RunningPlayer& p) {
  return FindByName(p.app().text_vars, "LOG")->data;
}

DialogWindow* OpenDialog(RunningPlayer& p, const std::string& name) {
  return DialogWindow::OpenNamed(p.shell(), name);
}

// Runs `name` from the form of `asker` (a dialog's name, or the main form
// for an empty one), as a click there would; returns when a modal dialog
// that the name opens has closed.
void RunFrom(RunningPlayer& p, const std::string& asker, const std::string& name) {
  Form* form = asker.empty() ? &p.main_form() : OpenDialog(p, asker)->form();
  RunNamed(p.player(), form->handle(), name);
}

// Runs `inside` in the loop of the modal dialog that `open` opens, then
// closes it by the action if `inside` has not closed it; whatever happens,
// the loop ends within seconds.
void InsideModal(RunningPlayer& p, const std::string& dialog, const std::function<void()>& open,
                 const std::function<void()>& inside) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (DialogWindow* w = OpenDialog(p, dialog)) w->hide();
  });
  guard.start(5000);
  QTimer::singleShot(0, [&] {
    inside();
    RunningPlayer::Settle();
    if (OpenDialog(p, dialog)) RunFrom(p, "", "SHUT_" + dialog);
  });
  open();
}

// The user's input, as the window system delivers it.
void Click(RunningPlayer& p, ScriptInput& input, const std::string& control) {
  input.Click(p.Widget(control), QPoint(5, 5), Qt::LeftButton);
  RunningPlayer::Settle();
}

void PressAccelerator(RunningPlayer& p, ScriptInput& input, const std::string& control) {
  input.Key(p.Widget(control), *ParseScriptKey("Ctrl+K"));
  RunningPlayer::Settle();
}

struct BlockCase {
  const char* what;
  std::string modal_opener;  ///< the dialog that opens the modal one; empty: the main window
  std::string inside;        ///< LOG after every button and the accelerator, in the modal loop
};

TEST(DialogFamily, AModalDialogBlocksOnlyTheWindowThatOpenedItAndEveryAccelerator) {
  const BlockCase cases[] = {
      {"opened from the main window, a modeless dialog takes clicks", "", "e;m;"},
      {"opened from a modeless dialog, the main window takes clicks", "E", "main;m;"},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    Application app = FamilyApp({Dialog("E", 1, 20), Dialog("M", 0, 200)});
    app.controls.push_back(Button("MAIN_WINDOW", "main", app));
    app.controls.push_back(Button("E", "e", app));
    app.controls.push_back(Button("M", "m", app));
    MenuItemRec item = korset::testing::MakeMenuItem("KEYED", "MENU_BUMP");
    item.key = 'K';
    item.ctrl = 1;
    app.menu_items = {item};
    app.string_vars.push_back(MakeStringVar("menu_TAG", "menu;"));
    app.actions.push_back(MakeAction("MENU_BUMP", kAppendText, "menu_TAG", "LOG"));
    RunningPlayer p(std::move(app));
    ScriptInput input;
    RunFrom(p, "", "E");
    ASSERT_NE(OpenDialog(p, "E"), nullptr);

    std::string inside;
    bool waited = false;
    InsideModal(
        p, "M", [&] { RunFrom(p, c.modal_opener, "M"); },
        [&] {
          DialogWindow* m = OpenDialog(p, "M");
          waited = m && m->running_modal();
          for (const char* control : {"MAIN_WINDOW_BTN", "E_BTN", "M_BTN"}) {
            Click(p, input, control);
            PressAccelerator(p, input, control);  // in each window
          }
          inside = Log(p);
        });
    EXPECT_TRUE(waited);
    EXPECT_EQ(inside, c.inside);
    EXPECT_EQ(OpenDialog(p, "M"), nullptr);

    // Once it has gone, every window takes clicks and keys again.
    FindByName(p.app().text_vars, "LOG")->data.clear();
    Click(p, input, "MAIN_WINDOW_BTN");
    Click(p, input, "E_BTN");
    PressAccelerator(p, input, "E_BTN");
    EXPECT_EQ(Log(p), "main;e;menu;");
  }
}

struct OwnedCase {
  std::int32_t owner_mode;
  std::int32_t owned_mode;
};

TEST(DialogFamily, ADialogThatGoesTakesTheDialogsItOpenedFirstEachRunningItsClosingNameOnce) {
  for (const OwnedCase c : {OwnedCase{1, 1}, OwnedCase{1, 0}, OwnedCase{0, 1}, OwnedCase{0, 0}}) {
    SCOPED_TRACE(::testing::Message()
                 << "owner mode " << c.owner_mode << ", owned mode " << c.owned_mode);
    RunningPlayer p(FamilyApp({Dialog("A", c.owner_mode, 20), Dialog("B", c.owned_mode, 200)}));
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      for (DialogWindow* w : DialogWindow::OpenNewestFirst(p.shell())) w->hide();
    });
    guard.start(5000);
    bool both_open = false;
    QTimer::singleShot(0, [&] {
      // From inside B's loop when B is modal: A goes while B waits.
      QTimer::singleShot(20, [&] {
        both_open = OpenDialog(p, "A") && OpenDialog(p, "B");
        RunFrom(p, "", "SHUT_A");
      });
      RunFrom(p, "A", "B");
    });
    RunFrom(p, "", "A");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !OpenDialog(p, "A") && !OpenDialog(p, "B"); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(both_open);
    // B went first, its label still showing; then A, with its own.
    EXPECT_EQ(Log(p), "closeB(B)closeA(A)");
  }
}

TEST(DialogFamily, ClosingTheApplicationRunsItsCloseNameThenEachDialogsOnceNewestFirst) {
  RunningPlayer p(FamilyApp({Dialog("A", 1, 20), Dialog("B", 1, 200), Dialog("C", 1, 300)}));
  RunFrom(p, "", "A");
  RunFrom(p, "A", "B");
  RunFrom(p, "", "C");
  QPointer<DialogWindow> dialogs[] = {OpenDialog(p, "A"), OpenDialog(p, "B"), OpenDialog(p, "C")};
  for (const QPointer<DialogWindow>& d : dialogs) ASSERT_FALSE(d.isNull());
  p.window().close();
  RunningPlayer::Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The controls went before the dialogs did: their labels show nothing.
  EXPECT_EQ(Log(p), "app;closeCcloseBcloseA");
  for (const QPointer<DialogWindow>& d : dialogs) EXPECT_TRUE(d.isNull());
}

TEST(DialogFamily, TheCloseActionInsideAModalDialogClosesTheApplicationAndEndsTheDialogsLoop) {
  RunningPlayer p(FamilyApp({Dialog("E", 1, 20), Dialog("M", 0, 200)}));
  RunFrom(p, "", "E");
  bool closed_inside = false;
  InsideModal(
      p, "M", [&] { RunFrom(p, "", "M"); },
      [&] {
        RunFrom(p, "M", "QUIT");
        RunningPlayer::Settle();
        closed_inside = p.window().closed();
      });
  EXPECT_TRUE(closed_inside);
  EXPECT_EQ(Log(p), "app;closeMcloseE");
  EXPECT_EQ(OpenDialog(p, "M"), nullptr);
  EXPECT_EQ(OpenDialog(p, "E"), nullptr);
}

}  // namespace
}  // namespace korset::ui
