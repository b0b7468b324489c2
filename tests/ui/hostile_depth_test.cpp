// SPDX-License-Identifier: MIT
// Applications built to exhaust the player by their size: dialogs that open
// each other without end, and menus of a hundred thousand items. The player
// must go on, in time about linear in what the application holds; the
// sanitizer build runs these too.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <string>

#include "actions/dispatcher.h"
#include "forms/dialog_window.h"
#include "shell/menu_bar.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeMenuItem;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

constexpr int kDialogs = 10000;
constexpr std::int32_t kAppendText = 158;

// Dialogs D0 to D9999 of `mode`, each opening the next from its opening
// name; each appends a mark to LOG as it closes.
Application EndlessDialogs(std::int32_t mode) {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.text_vars = {MakeTextVar("LOG", 100000)};
  app.string_vars = {MakeStringVar("MARK", "x")};
  app.actions = {MakeAction("CLOSED", kAppendText, "MARK", "LOG"),
                 MakeAction("ALIVE", kAppendText, "MARK", "LOG")};
  for (int i = 0; i < kDialogs; ++i) {
    DialogRec d = MakeDialog("D" + std::to_string(i));
    d.mode = mode;
    d.frame_style = 7;
    d.width = 120;
    d.height = 80;
    d.on_open = "D" + std::to_string(i + 1);
    d.on_close = "CLOSED";
    app.dialogs.push_back(d);
  }
  return app;
}

std::string Log(RunningPlayer& p) {
  return FindByName(p.app().text_vars, "LOG")->data;
}

std::string BoundLine() {
  return "korset: dialogs opened inside one another more than " + std::to_string(kMaxDialogDepth) +
         " deep: D" + std::to_string(kMaxDialogDepth) + " did not open\n";
}

TEST(HostileDepth, TenThousandModelessDialogsOpeningEachOtherStopAtTheBoundAndThePlayerGoesOn) {
  RunningPlayer p(EndlessDialogs(1));
  ::testing::internal::CaptureStderr();
  RunNamed(p.player(), p.main_form().handle(), "D0");
  RunningPlayer::Settle();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), BoundLine());
  EXPECT_EQ(DialogWindow::OpenNewestFirst(p.shell()).size(),
            static_cast<std::size_t>(kMaxDialogDepth));
  EXPECT_EQ(p.player().run_nesting().depth(), 0);
  // Names run again, and the first dialog takes all the others with it.
  RunNamed(p.player(), p.main_form().handle(), "ALIVE");
  EXPECT_EQ(Log(p), "x");
  QPointer<DialogWindow> first = DialogWindow::OpenNamed(p.shell(), "D0");
  ASSERT_FALSE(first.isNull());
  first->RequestClose(DialogCloseRequest::Action);
  RunningPlayer::Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(DialogWindow::OpenNewestFirst(p.shell()).empty());
  EXPECT_EQ(Log(p), "x" + std::string(kMaxDialogDepth, 'x'));
}

TEST(HostileDepth, TenThousandModalDialogsOpeningEachOtherStopAtTheBoundAndCloseWithThePlayer) {
  RunningPlayer p(EndlessDialogs(0));
  std::size_t open_inside = 0;
  bool innermost_waits = false;
  QTimer::singleShot(0, [&] {
    const std::vector<DialogWindow*> open = DialogWindow::OpenNewestFirst(p.shell());
    open_inside = open.size();
    innermost_waits = !open.empty() && open.front()->running_modal();
    p.window().close();  // every dialog goes, and every loop ends
  });
  ::testing::internal::CaptureStderr();
  RunNamed(p.player(), p.main_form().handle(), "D0");  // returns when every loop has ended
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), BoundLine());
  EXPECT_EQ(open_inside, static_cast<std::size_t>(kMaxDialogDepth));
  EXPECT_TRUE(innermost_waits);
  EXPECT_EQ(p.player().run_nesting().depth(), 0);
  RunningPlayer::Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(DialogWindow::OpenNewestFirst(p.shell()).empty());
  EXPECT_EQ(Log(p), std::string(kMaxDialogDepth, 'x'));  // each closing name once
}

TEST(HostileSize, AHundredThousandMenuItemsBuildAndTheLastOneWorks) {
  for (bool popup_each : {false, true}) {
    SCOPED_TRACE(popup_each ? "each in a popup of its own" : "in one popup");
    Application app;
    app.header.width = 300;
    app.header.height = 200;
    app.text_vars = {MakeTextVar("LOG", 100)};
    app.string_vars = {MakeStringVar("MARK", "last;")};
    app.actions = {MakeAction("LAST", kAppendText, "MARK", "LOG")};
    constexpr int kItems = 100000;
    for (int i = 0; i < kItems; ++i) {
      const std::string name = "I" + std::to_string(i);
      MenuItemRec item = MakeMenuItem(name, i == kItems - 1 ? "LAST" : "", name,
                                      popup_each ? "P" + std::to_string(i) : "File");
      item.key = 'A' + i % 26;
      item.ctrl = 1;
      app.menu_items.push_back(item);
    }
    RunningPlayer p(std::move(app));
    QAction* last = p.window().menus()->ActionNamed("I99999");
    ASSERT_NE(last, nullptr);
    last->trigger();
    RunningPlayer::Settle();
    EXPECT_EQ(FindByName(p.app().text_vars, "LOG")->data, "last;");
  }
}

}  // namespace
}  // namespace korset::ui
