// SPDX-License-Identifier: MIT
// The player's own menu: opened by Ctrl+Shift+F1 beside the application's
// menus, never in them; an application that uses the key keeps it.

#include "shell/player_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>

#include "shell/command_line.h"
#include "shell/recent_applications.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using testing::RunningPlayer;

// `key` is a virtual-key code, such as 'Q' or 0x70 for F1, and the three modifier arguments are
// flags of 0 or 1.
MenuItemRec Item(std::string popup, std::string text, int key, int ctrl, int shift, int alt) {
  MenuItemRec m;
  m.popup = std::move(popup);
  m.text = std::move(text);
  // Copied from the member, because `text` has been moved from by now.
  m.item_name = m.text;
  m.key = key;
  m.ctrl = ctrl;
  m.shift = shift;
  m.alt = alt;
  return m;
}

// An empty list gives an application with no menu items, which is enough for the tests that only
// need a running player.
Application WithMenu(std::vector<MenuItemRec> items) {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  app.menu_items = std::move(items);
  return app;
}

// Separators are left out and ampersands kept, so an expected list names the items in order with
// their mnemonics.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions)
    if (!a->isSeparator()) out << a->text();
  return out;
}

TEST(PlayerMenu, OpensOnItsKeyAndStaysOutOfTheApplicationsMenus) {
  RunningPlayer p(WithMenu({Item("File", "Quit", 'Q', 1, 0, 0)}));
  PlayerMenu* menu = p.window().player_menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->key_action(), nullptr);
  EXPECT_EQ(menu->key_action()->shortcut(), QKeySequence("Ctrl+Shift+F1"));
  // The whole list is compared, so an extra entry fails as well; "&Trace" is missing because this
  // player runs without the trace option.
  EXPECT_EQ(Texts(menu->menu().actions()),
            QStringList(
                {"korset " KORSET_VERSION, "&About korset...", "&Open Application...", "&Recent"}));
  // Its head is an item the style draws with its text, and no command.
  QAction* head = menu->menu().actions().front();
  EXPECT_FALSE(head->isSeparator());
  EXPECT_FALSE(head->isEnabled());
  // The menu bar holds the application's menus only.
  EXPECT_EQ(Texts(p.window().menuBar()->actions()), QStringList({"File"}));

  // Qt matches shortcuts against the active window, so without this the key click might open
  // nothing.
  p.window().activateWindow();
  QTest::keyClick(&p.window(), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  RunningPlayer::Settle();
  EXPECT_TRUE(menu->menu().isVisible());
  menu->menu().close();
}

TEST(PlayerMenu, AnApplicationThatUsesTheKeyKeepsIt) {
  // Only an exact match of key and modifiers takes the key from the player: Ctrl+F1 lacks Shift
  // and Ctrl+Alt+Shift+F1 has one modifier too many, so both leave it. A null key_action() means
  // that the player gave the key up.
  struct Case {
    MenuItemRec item;
    bool player_keeps_key;
  } cases[] = {
      {Item("Help", "Index", 0x70, 1, 1, 0), false},  // Ctrl+Shift+F1
      {Item("Help", "Index", 0x70, 1, 0, 0), true},   // Ctrl+F1
      {Item("Help", "Index", 0x70, 1, 1, 1), true},   // Ctrl+Alt+Shift+F1
      {Item("Help", "Index", 0x70, 0, 0, 0), true},   // F1, no accelerator at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.item.ctrl << c.item.shift << c.item.alt);
    RunningPlayer p(WithMenu({c.item}));
    EXPECT_EQ(p.window().player_menu()->key_action() != nullptr, c.player_keeps_key);
  }
}

TEST(PlayerMenu, RecentOffersTheKeptApplicationsAndOpensTheOneChosen) {
  korset::testing::TempDir config("config");
  // Copied into a string, since setenv may invalidate the pointer getenv returned. Empty optional
  // and empty string differ: the first means that the variable was not set at all.
  std::optional<std::string> saved;
  if (const char* was = std::getenv("XDG_CONFIG_HOME")) saved = was;
  // Set before DefaultFile() and the player below, so that the list is kept in the temporary
  // folder and not among the user's own settings.
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  // The application is known by the folder of its SS01.INI. The file is written first because
  // canonical() needs an existing path, and the resolved form is what the menu text is compared
  // with.
  const QString app = QString::fromStdString(
      std::filesystem::canonical(config.Write("game/SS01.INI", "Data=x\r\n").parent_path())
          .string());
  RecentApplications(RecentApplications::DefaultFile()).Add(app);

  RunningPlayer p(WithMenu({}));
  QStringList opened;
  // A second menu on the same shell and window, whose callback records the path where a real one
  // would open the application.
  PlayerMenu menu(p.shell(), &p.window(), [&](const QString& path) { opened << path; });
  // Called directly, so the submenu need not be shown to get its entries.
  menu.FillRecent();
  ASSERT_EQ(Texts(menu.recent_menu()->actions()), QStringList({app}));
  menu.recent_menu()->actions().front()->trigger();
  EXPECT_EQ(opened, QStringList({app}));

  if (saved)
    setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// A round trip: the options become arguments, and parsing those must give the same look back.
TEST(PlayerMenu, AnotherApplicationOpensInAPlayerThatLooksLikeThisOne) {
  Options options;
  options.codec = *Codec::ByName("windows-1251");
  options.scale = 3;
  options.scale_filter = ScaleFilter::Pixel;
  options.fullscreen = true;
  options.qt_arguments = {"-style", "fusion"};
  // What is only this run's (its script, its trace, headless) stays here.
  options.headless = true;
  options.trace = true;
  options.script = "run.txt";
  std::vector<std::string> args;
  // The path starts with dashes and holds a space, so it must be neither taken for an option nor
  // split in two.
  for (const QString& a : NewPlayerArguments(options, "--odd name"))
    args.push_back(a.toStdString());
  CommandLine line = ParseCommandLine(args);
  ASSERT_EQ(line.then, CommandLine::Then::Run) << line.error;
  const Options& o = line.options;
  EXPECT_EQ(o.app_path, std::filesystem::path("--odd name"));
  EXPECT_EQ(o.codec.name(), "windows-1251");
  EXPECT_EQ(o.scale, 3);
  EXPECT_EQ(o.scale_filter, ScaleFilter::Pixel);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.qt_arguments, options.qt_arguments);
  EXPECT_FALSE(o.headless || o.trace || o.script);

  // A scale that fits the screen is chosen again for the other application.
  options.scale_fit = true;
  // Without this the second command line would be appended to the first. `scale` is still 3, so
  // the fit must survive beside a fixed scale.
  args.clear();
  for (const QString& a : NewPlayerArguments(options, "app")) args.push_back(a.toStdString());
  EXPECT_TRUE(ParseCommandLine(args).options.scale_fit);
}

TEST(PlayerMenu, WithTraceTheTraceShowsTheLastLines) {
  RunningPlayer p(WithMenu({}));
  // A copy of the running player's options with the trace turned on, given to a shell of its own
  // because the menu takes its entries from the shell it is built with.
  Options traced = p.shell().options();
  traced.trace = true;
  Shell shell(traced);
  shell.set_player(&p.player());
  PlayerMenu menu(shell, &p.window(), [](const QString&) {});
  EXPECT_EQ(Texts(menu.menu().actions()).back(), "&Trace");
  // Ten lines more than are kept: "run n0" to "run n9" drop out, and "run n10" becomes the oldest.
  // They arrive before the view exists, so ShowTrace must fill it from the kept lines.
  for (std::size_t i = 0; i < PlayerMenu::kTraceLines + 10; ++i)
    menu.AddTraceLine(QString("run n%1").arg(i));
  menu.ShowTrace();
  ASSERT_NE(menu.trace_view(), nullptr);
  const QStringList lines = menu.trace_view()->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(PlayerMenu::kTraceLines));
  EXPECT_EQ(lines.front(), "run n10");
  // With the view open, a new line must appear in it at once, without another ShowTrace.
  menu.AddTraceLine("run later");
  EXPECT_TRUE(menu.trace_view()->toPlainText().endsWith("\nrun later"));
  // The trace never keeps the player alive after its main window.
  EXPECT_FALSE(menu.trace_view()->testAttribute(Qt::WA_QuitOnClose));
  // The player belongs to `p`; the shell lets go of it before the menu and the shell are
  // destroyed.
  shell.set_player(nullptr);
}

}  // namespace
}  // namespace korset::ui
