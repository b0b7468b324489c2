// SPDX-License-Identifier: MIT
#include "shell/script_runner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <fstream>

#include "shell/menu_bar.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeDialog;
using korset::testing::MakeMenuItem;
using korset::testing::MakeTextVar;
using korset::testing::MakeWindow;
using testing::RunningPlayer;

// Builds an edit on `form` whose content is the variable `var`. Position and size are the same for
// each edit, which does no harm as no form here holds two of them.
ControlRec EditOn(std::string name, std::string form, std::string var) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = std::move(form);
  c.kind = 2;
  c.content = std::move(var);
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 150;
  c.height = 24;
  c.option6 = 1;  // a tab stop
  return c;
}

// A dialog DLG and a window W, both with an edit ED; a closed dialog
// OTHER has an edit of the same name first in the file. The menu item
// OPEN runs nothing: the tests hang their holders on it.
Application FormsApp() {
  Application app;
  app.header.title = "Main";
  app.header.width = 400;
  app.header.height = 300;
  app.dialogs = {MakeDialog("OTHER"), MakeDialog("DLG")};
  app.windows = {MakeWindow("W")};
  app.text_vars = {MakeTextVar("T_OTHER", 40), MakeTextVar("T_DLG", 40), MakeTextVar("T_W", 40)};
  // OTHER's ED stands first on purpose: a lookup that took the first control of that name, without
  // asking whether its form is open, would reach T_OTHER instead of T_DLG.
  app.controls = {EditOn("ED", "OTHER", "T_OTHER"), EditOn("ED", "DLG", "T_DLG"),
                  EditOn("W_ED", "W", "T_W")};
  app.menu_items = {MakeMenuItem("OPEN", "")};
  return app;
}

// A form on a holder, as a dialog or window holds it.
Form* HoldForm(RunningPlayer& p, const char* name, QWidget* holder) {
  // The holder is the form's Qt parent and deletes it, so callers may drop the returned pointer.
  // The form takes the holder's size at this moment, so a holder must be resized before it is
  // passed in.
  auto* form = new Form(p.shell(), name, holder);
  form->set_holder(holder);
  form->resize(holder->size());
  form->CreateFormControls();
  return form;
}

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs `script` to its end; a modal loop it never leaves is closed after
// a while, so that a broken runner fails the test instead of hanging it.
Outcome RunScript(RunningPlayer& p, const std::string& script) {
  const std::filesystem::path path = p.dir() / "test.script";
  std::ofstream(path) << script;
  ScriptRunner runner(p.shell(), p.window(), path, &p.host());
  Outcome out;
  QEventLoop loop;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    loop.quit();
  });
  guard.start(10000);
  ::testing::internal::CaptureStderr();
  runner.Start([&](int status) {
    out.status = status;
    loop.quit();
  });
  if (out.status < 0) loop.exec();
  out.err = ::testing::internal::GetCapturedStderr();
  return out;
}

// The handler of OPEN blocks in exec(), so the line "menu OPEN" has not returned when the next
// lines are due. They have to be driven from the dialog's own loop, otherwise nothing would send
// the Escape that ends it. A title expectation without a form name still means the main window,
// even with the dialog on top.
TEST(ScriptRunner, LinesAfterAModalDialogRunInsideItsLoop) {
  RunningPlayer p(FormsApp());
  bool exec_returned = false;
  QAction* open = p.window().menus()->ActionNamed("OPEN");
  ASSERT_NE(open, nullptr);
  QObject::connect(open, &QAction::triggered, [&] {
    // The dialog lives on the handler's stack, so it and the form it holds are gone as soon as
    // exec() returns and the handler ends.
    QDialog dialog(&p.window());
    dialog.setWindowTitle("Settings");
    dialog.resize(300, 200);
    HoldForm(p, "DLG", &dialog);
    dialog.exec();
    exec_returned = true;
  });
  Outcome r = RunScript(p,
                        "menu OPEN\n"
                        "expect open DLG\n"
                        "expect title DLG Settings\n"
                        "expect title Main\n"
                        "type ED typed\n"  // the open dialog's ED, not OTHER's
                        "expect text ED typed\n"
                        "key Escape\n"  // to the dialog, where the focus is
                        "expect closed DLG\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The guard's close would make exec() return too, so this check has its meaning together with
  // the status above.
  EXPECT_TRUE(exec_returned);
}

// Here the action's handler returns at once and the dialog opens from a zero timer, when control
// is back in an event loop. The runner must therefore notice a modal loop that starts between two
// lines, not just one that starts within a line.
TEST(ScriptRunner, ADialogOpenedWhileTheLineSettlesAlsoTakesTheNextLines) {
  RunningPlayer p(FormsApp());
  // Becomes null when the dialog is destroyed, which happens when exec() returns and its scope
  // ends. It is also null before the dialog exists; the script's "expect open DLG" rules that case
  // out.
  QPointer<QDialog> shown;
  QObject::connect(p.window().menus()->ActionNamed("OPEN"), &QAction::triggered, [&] {
    // As a posted name would: after the line, while it settles.
    QTimer::singleShot(0, [&] {
      QDialog dialog(&p.window());
      dialog.resize(200, 100);
      HoldForm(p, "DLG", &dialog);
      shown = &dialog;
      dialog.exec();
    });
  });
  Outcome r = RunScript(p, "menu OPEN\nexpect open DLG\nclose DLG\nexpect closed DLG\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(shown.isNull());  // the close box ended exec
}

// Neither holder runs a loop of its own. The two differ in what their geometry means: W is a child
// widget, placed relative to its parent, while DLG is top level and is reported with its window
// frame.
TEST(ScriptRunner, TitleGeometryPictureAndCloseOfNonModalHolders) {
  RunningPlayer p(FormsApp());
  QWidget dialog;  // top level, as a modeless dialog
  dialog.setWindowTitle("Tools");
  dialog.move(40, 50);
  dialog.resize(220, 120);
  HoldForm(p, "DLG", &dialog);
  dialog.show();
  QWidget window(p.window().main_child());  // a window inside the main form
  window.setWindowTitle("Panel");
  window.setGeometry(20, 30, 160, 90);
  HoldForm(p, "W", &window);
  window.show();
  // Must come before the frame is read: a top-level window's frame is known to Qt only once the
  // window system has shown it.
  RunningPlayer::Settle();

  // Includes any title bar and borders, so it can differ from the 40 50 220 120 set above. Taking
  // it from the widget keeps the expectation independent of the platform's frame.
  const QRect outer = dialog.frameGeometry();
  const std::string shot = (p.dir() / "dlg.png").string();
  // Formats a rectangle as the script writes it, X Y WIDTH HEIGHT with single spaces.
  auto geometry = [](QRect r) {
    return QString("%1 %2 %3 %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
  };
  // The close is last, since the title, geometry and screenshot lines for DLG need it open.
  Outcome r = RunScript(p,
                        "expect open W\n"
                        "expect title W Panel\n"
                        "expect title DLG Tools\n"
                        "expect geometry W 20 30 160 90\n"
                        "expect geometry DLG " +
                            geometry(outer) +
                            "\n"
                            "type W_ED abc\n"
                            "expect text W_ED abc\n"
                            "screenshot " +
                            shot +
                            " DLG\n"
                            "close DLG\n");
  EXPECT_EQ(r.status, 0) << r.err;
  QImage picture(QString::fromStdString(shot));
  EXPECT_EQ(picture.size(), QSize(220, 120));  // the dialog alone, not the main window
  // The dialog is on the test's stack, so closing hides it and it can still be asked.
  EXPECT_FALSE(dialog.isVisible());
}

// Status 1 is an expectation that was evaluated and did not hold; status 2 is a line that could
// not be carried out. Asking whether a form is open has an answer for a closed form, so it gives 0
// or 1, while its title, geometry or closing needs a holder and gives 2. The number in the message
// counts blank lines, as the screenshot row shows.
TEST(ScriptRunner, FormExpectationsThatFailAndNamesThatAreNotOpen) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"expect open DLG\n", 1, ":1: expected open DLG, got closed"},
      {"expect closed MAIN_WINDOW\n", 0, ""},  // the main window is no dialog
      {"close DLG\n", 2, ":1: no dialog or window named DLG is open"},
      {"print title W\n", 2, ":1: no dialog or window named W is open"},
      {"expect title DLG Settings\n", 2, ":1: no dialog or window named DLG is open"},
      {"print geometry MAIN_WINDOW\n", 2, ":1: no dialog or window named MAIN_WINDOW is open"},
      {"\nscreenshot x.png NOPE\n", 2, ":2: no dialog or window named NOPE is open"},
      {"type ED x\n", 2, ":1: control ED has no window (its form is not open)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    RunningPlayer p(FormsApp());
    Outcome r = RunScript(p, c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    // The rows that succeed have an empty message, which find() locates at position 0, so for them
    // the status alone decides.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace korset::ui
