// SPDX-License-Identifier: MIT
// The menu bar built from the menu items: long menus continue in "More"
// menus, and of items with the same accelerator the first takes it.

#include "shell/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/script_input.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeMenuItem;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using testing::RunningPlayer;

constexpr std::int32_t kAppendText = 158;

// The entries of `menu` as "text" lines, a submenu as "[TITLE]".
std::vector<std::string> Entries(const QWidget& menu) {
  std::vector<std::string> entries;
  for (QAction* a : menu.actions()) {
    const QString text = a->menu() ? "[" + a->text() + "]" : a->isSeparator() ? "-" : a->text();
    entries.push_back(text.toStdString());
  }
  return entries;
}

// The menu that the entry `text` of `menu` opens, or null.
QMenu* SubmenuOf(const QWidget& menu, const QString& text) {
  for (QAction* a : menu.actions())
    if (a->menu() && a->text() == text) return a->menu();
  return nullptr;
}

// Items I0, I1, … in popups named by `popup_of` (item index to title); the
// item named `logged` appends its name to LOG when chosen.
Application MenuApp(int count, const std::function<std::string(int)>& popup_of) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.text_vars = {MakeTextVar("LOG", 200)};
  for (int i = 0; i < count; ++i) {
    const std::string name = "I" + std::to_string(i);
    app.menu_items.push_back(MakeMenuItem(name, "RUN_" + name, name, popup_of(i)));
    app.string_vars.push_back(MakeStringVar(name, name + ";"));
    app.actions.push_back(MakeAction("RUN_" + name, kAppendText, name, "LOG"));
  }
  return app;
}

std::string Log(RunningPlayer& p) {
  return FindByName(p.app().text_vars, "LOG")->data;
}

TEST(MenuBar, APopupOfMoreThan499ItemsGoesOnInAMoreMenuAtItsEndAndSoOn) {
  RunningPlayer p(MenuApp(1200, [](int) { return "File"; }));
  QMenuBar* bar = p.window().menuBar();
  ASSERT_EQ(Entries(*bar), std::vector<std::string>{"[File]"});
  const QMenu* menu = bar->actions()[0]->menu();
  int first = 0;
  for (int size : {500, 500, 202}) {
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> entries = Entries(*menu);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(size));
    EXPECT_EQ(entries.front(), "I" + std::to_string(first));
    const bool full = size == 500;
    EXPECT_EQ(entries.back(), full ? "[More]" : "I1199");
    first += 499;
    menu = full ? SubmenuOf(*menu, "More") : nullptr;
  }
  // An item deep in the chain is the application's like any other.
  QAction* deep = p.window().menus()->ActionNamed("I1100");
  ASSERT_NE(deep, nullptr);
  deep->trigger();
  RunningPlayer::Settle();
  EXPECT_EQ(Log(p), "I1100;");
}

TEST(MenuBar, AMenuBarOfMoreThan499PopupsGoesOnInAMoreMenu) {
  RunningPlayer p(MenuApp(600, [](int i) { return "P" + std::to_string(i); }));
  const std::vector<std::string> bar = Entries(*p.window().menuBar());
  ASSERT_EQ(bar.size(), 500u);
  EXPECT_EQ(bar[498], "[P498]");
  EXPECT_EQ(bar[499], "[More]");
  const QMenu* more = p.window().menuBar()->actions()[499]->menu();
  ASSERT_NE(more, nullptr);
  const std::vector<std::string> rest = Entries(*more);
  ASSERT_EQ(rest.size(), 101u);
  EXPECT_EQ(rest.front(), "[P499]");
  EXPECT_EQ(rest.back(), "[P599]");
  EXPECT_EQ(Entries(*SubmenuOf(*more, "P599")), std::vector<std::string>{"I599"});
}

TEST(MenuBar, OfItemsWithTheSameAcceleratorTheFirstTakesIt) {
  Application app = MenuApp(3, [](int) { return "File"; });
  for (int i : {1, 2}) {
    app.menu_items[i].key = 'K';
    app.menu_items[i].ctrl = 1;
  }
  RunningPlayer p(std::move(app));
  ScriptInput input;
  input.Key(&p.main_form(), *ParseScriptKey("Ctrl+K"));
  RunningPlayer::Settle();
  EXPECT_EQ(Log(p), "I1;");
}

}  // namespace
}  // namespace korset::ui
