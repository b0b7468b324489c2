// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "forms/dialog_window.h"
#include "forms/form.h"
#include "forms/form_frame.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

// Action codes that the tests pass to MakeAction: append a string to a text variable, read a
// dialog's title into one, close a dialog.
constexpr std::int32_t kAppendText = 158;
constexpr std::int32_t kGetTitle = 147;
constexpr std::int32_t kCloseDialog = 151;

// Puts a control on dialog D at x = 10, 120 × 24 in size; the caller picks only the height at
// which it sits, so controls 30 apart don't overlap.
ControlRec Control(std::string name, ControlKind kind, int y, std::string click = {}) {
  ControlRec c = korset::testing::MakePlacedControl(std::move(name), kind, "D", 10, y, 120, 24);
  c.click_name = std::move(click);
  c.option6 = 1;  // a tab stop
  return c;
}

// Dialog D (modeless, captioned, at 30, 40, 300 × 200) logs its opening and
// closing names into LOG; SHUT closes it by the action, BUMP logs.
Application App(const std::function<void(DialogRec&)>& change = {}) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  DialogRec d = MakeDialog("D");
  d.title = "Dlg";
  // The mode decides how naming the dialog behaves: 1 is modeless, 0 is modal and runs its own
  // loop, and 2 opens nothing.
  d.mode = 1;
  d.frame_style = 7;
  d.x = 30;
  d.y = 40;
  d.width = 300;
  d.height = 200;
  d.on_open = "OPENED";
  d.on_close = "CLOSED";
  // Called after the defaults are set and before the record is copied into the application, so a
  // test can override any field of it. An empty function is skipped, since calling one would
  // throw.
  if (change) change(d);
  app.dialogs = {d};
  // Each text ends in a semicolon, so LOG shows both how often and in which order the names ran,
  // as in "open;close;close;".
  app.string_vars = {MakeStringVar("O", "open;"), MakeStringVar("C", "close;"),
                     MakeStringVar("B", "bump;")};
  app.text_vars = {MakeTextVar("LOG", 500), MakeTextVar("TITLE", 100)};
  // OPENED has two actions. The second reads D's title, so a filled TITLE shows that the dialog
  // was already there when its opening name ran.
  app.actions = {
      MakeAction("OPENED", kAppendText, "O", "LOG"), MakeAction("OPENED", kGetTitle, "D", "TITLE"),
      MakeAction("CLOSED", kAppendText, "C", "LOG"), MakeAction("BUMP", kAppendText, "B", "LOG"),
      MakeAction("SHUT", kCloseDialog, "D")};
  return app;
}

std::string Log(RunningPlayer& p) {
  return FindByName(p.app().text_vars, "LOG")->data;
}

// Runs the name at once, on behalf of the main form. For a modal dialog it doesn't return until
// the dialog has closed.
void RunName(RunningPlayer& p, std::string_view name) {
  RunNamed(p.player(), p.main_form().handle(), name);
}

// Gives null when naming D opened nothing, which the tests of mode 2 and of a bad frame style rely
// on. It doesn't suit a modal dialog, because the lookup would come only after the close.
DialogWindow* Open(RunningPlayer& p) {
  RunName(p, "D");
  RunningPlayer::Settle();
  return DialogWindow::OpenNamed(p.shell(), "D");
}

// Lets the deferred deletes of closed forms run.
void DeleteClosed() {
  // Processing events at the level where deleteLater was called leaves deferred deletes waiting,
  // so their type is named explicitly; the null receiver means those of any object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first three fields go into the dialog's record; the others are what the opened window must
// then show.
struct TemplateCase {
  std::int32_t frame_style;
  std::int32_t caption_template;
  std::int32_t no_close;
  DialogTemplate made_from;
  bool caption;
  bool close_box;
  QSize size;        ///< the window's size without what the desktop draws
  QRect frame_rect;  ///< the scrolling frame inside it
};

// The record's 300 × 200 is the outer size. A thin border takes 1 pixel from each side, leaving a
// frame of 298 × 198 at 1, 1. With a caption the client area is 300 - 2 × 3 = 294 wide and 200 - 2
// × 3 - 19 = 175 high.
TEST(Dialog, EachTemplateGivesItsBorderCaptionAndCloseBoxAndTheDesignedOuterPlace) {
  const TemplateCase cases[] = {
      {1, 0, 0, DialogTemplate::Borderless, false, false, {300, 200}, {0, 0, 300, 200}},
      {2, 0, 0, DialogTemplate::ThinBorder, false, false, {300, 200}, {1, 1, 298, 198}},
      // The desktop's frame of 3 and caption of 19 come off the outer size.
      {7, 0, 0, DialogTemplate::Caption, true, true, {294, 175}, {0, 0, 294, 175}},
      {7, 0, 1, DialogTemplate::CaptionNoClose, true, false, {294, 175}, {0, 0, 294, 175}},
      // The caption flag wins over the frame style.
      {1, 1, 0, DialogTemplate::CaptionAlways, true, true, {294, 175}, {0, 0, 294, 175}},
      {2, 1, 1, DialogTemplate::CaptionAlways, true, true, {294, 175}, {0, 0, 294, 175}},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "frame_style " << c.frame_style << " caption_template "
                                      << c.caption_template << " no_close " << c.no_close);
    RunningPlayer p(App([&](DialogRec& d) {
      d.frame_style = c.frame_style;
      d.caption_template = c.caption_template;
      d.no_close = c.no_close;
    }));
    DialogWindow* w = Open(p);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dialog_template(), c.made_from);
    EXPECT_TRUE(w->isVisible());  // the modeless dialog without a close box too
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !c.caption);
    EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), c.caption);
    // no_close takes the box away only where the frame style picks the template; with the caption
    // flag set the box stays, as the last case shows.
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close_box);
    // For a top-level window Qt's pos() includes the desktop's frame and size() leaves it out, so
    // the place is the designed one while the size is the reduced one.
    EXPECT_EQ(w->pos(), QPoint(30, 40));
    EXPECT_EQ(w->size(), c.size);
    EXPECT_EQ(w->frame()->geometry(), c.frame_rect);
    EXPECT_EQ(w->windowTitle(), "Dlg");
    EXPECT_TRUE(p.log().contains("open dialog D"));
  }
}

TEST(Dialog, ACentredDialogIsCentredOverTheMainWindowAndKeptOnTheScreen) {
  for (int width : {100, 5000}) {
    SCOPED_TRACE(width);
    RunningPlayer p(App([&](DialogRec& d) {
      // Without a border the desktop adds nothing to the size, so the sums below can use the
      // record's width and height directly.
      d.frame_style = 1;
      d.centered = 1;
      d.width = width;
      d.height = 80;
    }));
    const QRect main = p.window().frameGeometry();
    DialogWindow* w = Open(p);
    ASSERT_NE(w, nullptr);
    // With a main window 400 wide at the left edge, a width of 100 gives x = 150. A width of 5000
    // would give -2300, off the screen, so 0 is expected instead.
    const int x = width > main.width() ? 0 : (main.width() - width) / 2 + main.left();
    EXPECT_EQ(w->pos(), QPoint(x, (main.height() - 80) / 2 + main.top()));
  }
}

TEST(Dialog, TheFrameFillsTheSpaceBetweenTheDockedBands) {
  RunningPlayer p(App([](DialogRec& d) { d.frame_style = 1; }));
  DialogWindow* w = Open(p);
  ASSERT_NE(w, nullptr);
  // Bands of 20 above and 10 below leave 200 - 30 = 170 for the frame, which starts at y = 20.
  w->set_bands({20, 10});
  EXPECT_EQ(w->frame()->geometry(), QRect(0, 20, 300, 170));
  // The form inside has the frame's client size when nothing scrolls.
  EXPECT_EQ(w->form()->size(), w->frame()->viewport()->size());
}

TEST(Dialog, ItsWindowsOpenWithItTakeTheirBandsAndCloseWithIt) {
  Application app = App([](DialogRec& d) { d.frame_style = 1; });
  WindowRec top = korset::testing::MakeWindow("TOP");
  top.owner_name = "D";
  top.visible = 1;
  top.dock_top = 1;
  top.height = 30;
  // The copy keeps the owner and visibility, so only the name, docking side and height need
  // changing.
  WindowRec bottom = top;
  bottom.name = "BOTTOM";
  bottom.dock_top = 0;
  bottom.dock_bottom = 1;
  bottom.height = 20;
  app.windows = {top, bottom};
  ControlRec on_top = Control("ON_TOP", ControlKind::Label, 2);
  on_top.form_name = "TOP";
  app.controls = {on_top};
  RunningPlayer p(std::move(app));
  DialogWindow* w = Open(p);
  ASSERT_NE(w, nullptr);
  // The bands are the heights of the two docked windows, so the frame gets 200 - 30 - 20 = 150,
  // starting below the top one.
  EXPECT_EQ(w->bands(), (DockBands{30, 20}));
  EXPECT_EQ(w->frame()->geometry(), QRect(0, 30, 300, 150));
  ASSERT_NE(p.shell().OpenFormNamed("TOP"), nullptr);
  EXPECT_EQ(p.shell().OpenFormNamed("TOP")->holder()->geometry(), QRect(0, 0, 300, 30));
  EXPECT_NE(FindByName(p.app().controls, "ON_TOP")->window, nullptr);

  RunName(p, "SHUT");
  DeleteClosed();
  EXPECT_EQ(p.shell().OpenFormNamed("TOP"), nullptr);
  // The control's record outlives its widget, so its window pointer has to be cleared when the
  // owning dialog goes, not just when TOP is closed by itself.
  EXPECT_EQ(FindByName(p.app().controls, "ON_TOP")->window, nullptr);
}

TEST(Dialog, TheOpeningNameRunsOnceOnTheOpenDialogAndNamingItAgainOnlyFocusesIt) {
  RunningPlayer p(App());
  DialogWindow* w = Open(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Log(p), "open;");
  // It ran with the dialog open and titled.
  EXPECT_EQ(FindByName(p.app().text_vars, "TITLE")->data, "Dlg");
  // The same pointer must come back, with no second "open;" in LOG and no second line in the
  // player's log.
  EXPECT_EQ(Open(p), w);
  EXPECT_EQ(Log(p), "open;");
  EXPECT_EQ(p.log().count("open dialog D"), 1);
}

struct CloseCase {
  std::int32_t no_close;
  DialogCloseRequest request;
  std::string log;  ///< after "open;"
  bool closes;
};

// The cases differ in two ways: how often the closing name runs and whether the dialog goes. With
// no_close set, the close box still runs the name once but closes nothing, Escape does neither,
// and the action closes the dialog as usual.
TEST(Dialog, TheCloseBoxRunsTheClosingNameTwiceEscapeAndTheActionOnceAndNoCloseKeepsItOpen) {
  const CloseCase cases[] = {
      {0, DialogCloseRequest::CloseBox, "close;close;", true},
      {0, DialogCloseRequest::Escape, "close;", true},
      {0, DialogCloseRequest::Action, "close;", true},
      {1, DialogCloseRequest::CloseBox, "close;", false},
      {1, DialogCloseRequest::Escape, "", false},
      {1, DialogCloseRequest::Action, "close;", true},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "no_close " << c.no_close << " request " << static_cast<int>(c.request));
    RunningPlayer p(App([&](DialogRec& d) { d.no_close = c.no_close; }));
    // A QPointer turns null when its object is deleted, so it can be asked about the dialog after
    // the close, when a plain pointer would dangle.
    QPointer<DialogWindow> w = Open(p);
    ASSERT_FALSE(w.isNull());
    switch (c.request) {
      case DialogCloseRequest::CloseBox:
        w->close();
        break;
      case DialogCloseRequest::Escape:
        QTest::keyClick(w, Qt::Key_Escape);
        break;
      case DialogCloseRequest::Action:
        RunName(p, "SHUT");
        break;
    }
    RunningPlayer::Settle();
    // Must come before the isNull check, because a closed dialog exists until its deferred delete
    // has run.
    DeleteClosed();
    EXPECT_EQ(Log(p), "open;" + c.log);
    EXPECT_EQ(w.isNull(), c.closes);
    EXPECT_EQ(DialogWindow::OpenNamed(p.shell(), "D") != nullptr, !c.closes);
  }
}

TEST(Dialog, EscapeInAnEditOfTheDialogClosesIt) {
  Application app = App();
  app.controls = {Control("E", ControlKind::Edit, 10)};
  RunningPlayer p(std::move(app));
  QPointer<DialogWindow> w = Open(p);
  ASSERT_FALSE(w.isNull());
  // The key goes to the edit and not to the dialog, so this covers the way from a focused child up
  // to the window. The closing name must still run only once.
  QTest::keyClick(p.Widget("E"), Qt::Key_Escape);
  RunningPlayer::Settle();
  DeleteClosed();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(Log(p), "open;close;");
}

TEST(Dialog, ModeTwoOpensNothingAndShowsNoBoxYetTheNameCountsAsADialog) {
  Application app = App([](DialogRec& d) {
    d.mode = 2;
    d.frame_style = 0;  // would be refused if it opened
  });
  // D is also the name of a message box and of an action here. The box would leave a line in the
  // player's log and the action "bump;" in LOG, so both staying empty shows that neither was
  // reached.
  app.message_boxes = {korset::testing::MakeMessageBox("D", "O", "O")};
  app.actions.push_back(MakeAction("D", kAppendText, "B", "LOG"));
  RunningPlayer p(std::move(app));
  EXPECT_EQ(Open(p), nullptr);
  EXPECT_EQ(Log(p), "");
  EXPECT_TRUE(p.log().isEmpty()) << p.log().join('\n').toStdString();
}

TEST(Dialog, AFrameStyleThatNamesNoTemplateShowsErrorBoxFour) {
  RunningPlayer p(App([](DialogRec& d) { d.frame_style = 3; }));
  EXPECT_EQ(Open(p), nullptr);
  // The opening name must not run for a dialog that could not be made.
  EXPECT_EQ(Log(p), "");
  ASSERT_EQ(p.log().size(), 1);
  EXPECT_TRUE(p.log()[0].contains("\"ERROR\" \"Couldn't create dialog box\""))
      << p.log()[0].toStdString();
}

TEST(Dialog, ReopenedItHasItsControlsAgainWithTheSameIds) {
  Application app = App();
  app.controls = {Control("E", ControlKind::Edit, 10), Control("L", ControlKind::Label, 40)};
  RunningPlayer p(std::move(app));
  // The ids are noted before the dialog first opens, and have to be the same after it has been
  // closed and opened again.
  const std::int32_t ids[] = {p.app().controls[0].id, p.app().controls[1].id};
  ASSERT_NE(Open(p), nullptr);
  RunName(p, "SHUT");
  RunningPlayer::Settle();
  DeleteClosed();
  EXPECT_EQ(p.app().controls[0].window, nullptr);
  DialogWindow* again = Open(p);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->form()->controls().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(p.app().controls[i].window, nullptr);
    EXPECT_EQ(p.app().controls[i].id, ids[i]);
  }
  EXPECT_EQ(Log(p), "open;close;open;");
}

TEST(Dialog, ActivationFocusesTheFirstTabStopAndTabFollowsCreationOrder) {
  Application app = App();
  app.controls = {Control("SECOND", ControlKind::Edit, 60),
                  Control("THIRD", ControlKind::Edit, 10)};
  // FIRST is put at the front of the list although it sits lowest, at y = 100, with SECOND at 60
  // and THIRD at 10. Creation order is thus the reverse of the order on the screen, and Tab can't
  // pass by following positions.
  app.controls.insert(app.controls.begin(), Control("FIRST", ControlKind::Edit, 100));
  RunningPlayer p(std::move(app));
  DialogWindow* w = Open(p);
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  // The focus is checked only once the window is active, since activation is what gives the first
  // tab stop its focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(QApplication::focusWidget(), p.Widget("FIRST"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.Widget("SECOND"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.Widget("THIRD"));
}

// Naming D blocks inside the dialog's own loop, so whatever has to happen while it is open is
// queued on timers beforehand.
TEST(Dialog, AModalDialogsOwnLoopRunsPostedNamesAndTimersUntilItCloses) {
  RunningPlayer p(App([](DialogRec& d) { d.mode = 0; }));
  std::string log_inside;
  bool was_modal = false;
  // Whatever happens, the loop ends.
  QTimer::singleShot(5000, [&] {
    if (DialogWindow* w = DialogWindow::OpenNamed(p.shell(), "D")) w->hide();
  });
  QTimer::singleShot(0, [&] {
    DialogWindow* w = DialogWindow::OpenNamed(p.shell(), "D");
    was_modal = w && w->isModal() && w->isVisible();
    // Posting only queues the name. The timer of 20 ms gives the dialog's loop time to run it, so
    // the log read there must already hold "bump;".
    p.main_form().PostRunName("BUMP");
    QTimer::singleShot(20, [&] {
      log_inside = Log(p);
      // Closing the dialog ends its loop and lets the outer RunName return.
      RunName(p, "SHUT");
    });
  });
  RunName(p, "D");  // returns when the dialog has closed
  EXPECT_TRUE(was_modal);
  EXPECT_EQ(log_inside, "open;bump;");
  EXPECT_EQ(Log(p), "open;bump;close;");
  EXPECT_EQ(DialogWindow::OpenNamed(p.shell(), "D"), nullptr);
}

// How a control of the dialog runs the name that closes it.
struct OwnControlCase {
  // The press and the release are separate steps because the name may close the dialog during the
  // press, and the release then still goes to the same widget.
  const char* what;
  ControlRec control;
  std::function<void(QWidget*)> press;    ///< runs the name, or posts it
  std::function<void(QWidget*)> release;  ///< the rest of the gesture
  bool posted = false;                    ///< the name runs later, from the event loop
};

std::vector<OwnControlCase> OwnControlCases() {
  ControlRec list = Control("L", ControlKind::ListBox, 10);
  list.height = 80;
  list.option6 = 0;  // the list's own option, not a tab stop here
  // A scroll area takes its mouse events on its viewport, so the list must be clicked there; any
  // other widget is used as it is.
  auto viewport = [](QWidget* w) {
    auto* view = qobject_cast<QAbstractScrollArea*>(w);
    return view ? view->viewport() : w;
  };
  return {
      {"edit's Enter", Control("E", ControlKind::Edit, 10, "SHUT"),
       [](QWidget* w) { QTest::keyPress(w, Qt::Key_Return); },
       [](QWidget* w) { QTest::keyRelease(w, Qt::Key_Return); }},
      {"list's right button", list,
       [=](QWidget* w) { QTest::mousePress(viewport(w), Qt::RightButton, {}, QPoint(5, 5)); },
       [=](QWidget* w) { QTest::mouseRelease(viewport(w), Qt::RightButton, {}, QPoint(5, 5)); }},
      {"button's click", Control("P", ControlKind::PushButton, 10, "SHUT"),
       [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5)); },
       [](QWidget* w) {
         QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
         // The button only posts its name, so the event loop has to turn before the dialog can be
         // found closed.
         RunningPlayer::Settle();
       },
       true},
  };
}

TEST(Dialog, ClosedByANameItsOwnControlRanItGoesAfterTheHandlerReturns) {
  for (OwnControlCase& c : OwnControlCases()) {
    SCOPED_TRACE(c.what);
    Application app = App();
    app.controls = {c.control};
    // The list has no click name; its right button runs L_RBTN, formed from the control's name.
    // The other cases go through SHUT.
    app.actions.push_back(MakeAction("L_RBTN", kCloseDialog, "D"));
    RunningPlayer p(std::move(app));
    QPointer<DialogWindow> w = Open(p);
    ASSERT_FALSE(w.isNull());
    QPointer<QWidget> control = p.Widget(c.control.name);
    ASSERT_FALSE(control.isNull());
    c.press(control);
    // Comes after the dialog may have closed, so the widget has to be alive still to take the
    // event.
    c.release(control);
    // The dialog is out of reach at once: it can't be found by name and its control's record has
    // no window, even while the widgets wait for deletion.
    EXPECT_EQ(DialogWindow::OpenNamed(p.shell(), "D"), nullptr);
    EXPECT_EQ(FindByName(p.app().controls, c.control.name)->window, nullptr);
    EXPECT_EQ(Log(p), "open;close;");
    // Skipped for a posted name, since the event loop has turned by then and the window may
    // already be deleted.
    if (!c.posted) {
      ASSERT_FALSE(w.isNull());  // its widgets live until the loop is back
      EXPECT_FALSE(w->isVisible());
    }
    DeleteClosed();
    EXPECT_TRUE(w.isNull());
  }
}

TEST(Dialog, TheTitleActionsReachAnOpenDialogOnly) {
  Application app = App();
  app.string_vars.push_back(MakeStringVar("NEW", "Renamed"));
  app.actions.push_back(MakeAction("RENAME", 146, "D", "NEW"));
  app.actions.push_back(MakeAction("READ", kGetTitle, "D", "TITLE"));
  RunningPlayer p(std::move(app));
  // TITLE starts empty and nothing has opened D yet, so it must stay empty.
  RunName(p, "READ");
  EXPECT_EQ(FindByName(p.app().text_vars, "TITLE")->data, "");  // closed: nothing to read
  DialogWindow* w = Open(p);
  ASSERT_NE(w, nullptr);
  RunName(p, "RENAME");
  EXPECT_EQ(w->windowTitle(), "Renamed");
  // The opening name has put "Dlg" into TITLE by now, so "Renamed" can come only from this second
  // read.
  RunName(p, "READ");
  EXPECT_EQ(FindByName(p.app().text_vars, "TITLE")->data, "Renamed");
}

}  // namespace
}  // namespace korset::ui
