// SPDX-License-Identifier: MIT
// One look: the classic style everywhere, one font family, menu items
// without empty check boxes, message boxes with the style's icons and room
// for their captions.

#include "shell/player_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "look/form_context.h"
#include "shell/menu_bar.h"
#include "shell/message_box.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeControl;
using korset::testing::MakeMenuItem;
using testing::RunningPlayer;

Application MenuApp() {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  MenuItemRec checked = MakeMenuItem("CHECKED", "NOTHING", "Same");
  checked.checked = 1;
  app.menu_items = {checked, MakeMenuItem("UNCHECKED", "NOTHING", "Same")};
  ControlRec button = MakeControl("BUTTON", "");
  button.form_name = "MAIN_WINDOW";
  button.kind = 3;
  button.visible = 1;
  button.width = 60;
  button.height = 20;
  app.controls = {button};
  return app;
}

QMenu* MenuOf(QAction* action) {
  for (QObject* o : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
  return nullptr;
}

TEST(PlayerLook, OneClassicStyleAndOneFontFamilyForMenusBoxesAndControls) {
  EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
  // Every colour is the style's, the selection's too, none the desktop's.
  const QPalette style = QApplication::style()->standardPalette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Text, QPalette::Highlight,
          QPalette::HighlightedText, QPalette::Light, QPalette::Dark})
      EXPECT_EQ(QApplication::palette().color(group, role), style.color(group, role))
          << group << " " << role;

  RunningPlayer p(MenuApp());
  const QString family = QFontInfo(FormContext::DefaultGuiFont()).family();
  ASSERT_NE(p.Widget("BUTTON"), nullptr);
  EXPECT_EQ(QFontInfo(p.Widget("BUTTON")->font()).family(), family);
  EXPECT_EQ(QFontInfo(p.window().menuBar()->font()).family(), family);
  QMenu* menu = MenuOf(p.window().menus()->ActionNamed("CHECKED"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(QFontInfo(menu->font()).family(), family);
  auto box = MakeMessageBox(MessageIcon::Information, "c", "t", &p.window());
  EXPECT_EQ(QFontInfo(box->font()).family(), family);
}

// A style named with -style is the user's to keep, if Qt has it; Qt
// ignores a name it does not know, and the player's look then applies.
TEST(PlayerLook, KeepsOnlyAStyleThatQtHas) {
  struct Case {
    std::vector<std::string> qt_arguments;
    bool keeps;
  } cases[] = {
      {{}, false},
      {{"-platform", "offscreen"}, false},
      {{"-style", "fusion"}, true},
      {{"-style", "WINDOWS"}, true},
      {{"-style", "no-such-style"}, false},
      {{"-style", "no-such-style", "-style", "fusion"}, true},  // the last one counts
  };
  ASSERT_TRUE(QStyleFactory::keys().contains("Fusion"));
  for (const Case& c : cases) {
    std::string args;
    for (const std::string& a : c.qt_arguments) args += a + " ";
    EXPECT_EQ(NamesAvailableStyle(c.qt_arguments), c.keeps) << args;
  }
}

TEST(PlayerLook, MenuItemsShowACheckMarkOnlyWhenChecked) {
  RunningPlayer p(MenuApp());
  QAction* checked = p.window().menus()->ActionNamed("CHECKED");
  QAction* unchecked = p.window().menus()->ActionNamed("UNCHECKED");
  ASSERT_TRUE(checked && unchecked);
  QMenu* menu = MenuOf(checked);
  ASSERT_NE(menu, nullptr);
  // Beside them an item that can never be checked, of the same text. A
  // style that draws empty check boxes shows whether one is drawn.
  QAction* plain = menu->addAction("Same");
  menu->addAction("Last");  // keeps the menu's frame out of the compared rows
  std::unique_ptr<QStyle> boxes(QStyleFactory::create("Fusion"));
  ASSERT_NE(boxes, nullptr);
  menu->setStyle(boxes.get());
  menu->popup(QPoint(0, 0));
  RunningPlayer::Settle();
  const QImage shot = menu->grab().toImage();
  auto item = [&](QAction* a) { return shot.copy(menu->actionGeometry(a)); };
  EXPECT_EQ(item(unchecked), item(plain));
  EXPECT_NE(item(checked), item(plain));

  // The engine's state changes move the mark, with the same rule.
  MenuItemRec& rec = p.app().menu_items[1];
  p.host().SetMenuItemState(rec, MenuItemState::Checked);
  EXPECT_TRUE(unchecked->isChecked());
  p.host().SetMenuItemState(rec, MenuItemState::Enabled);
  EXPECT_FALSE(unchecked->isChecked());
  EXPECT_FALSE(unchecked->isCheckable());
  menu->hide();
  menu->setStyle(nullptr);
}

TEST(PlayerLook, ChoosingAMenuItemLeavesItsCheckMarkToTheApplication) {
  RunningPlayer p(MenuApp());
  QAction* checked = p.window().menus()->ActionNamed("CHECKED");
  QAction* unchecked = p.window().menus()->ActionNamed("UNCHECKED");
  checked->trigger();
  unchecked->trigger();
  RunningPlayer::Settle();
  EXPECT_TRUE(checked->isChecked());
  EXPECT_FALSE(unchecked->isChecked());
  EXPECT_FALSE(unchecked->isCheckable());
}

TEST(MessageBoxLook, WideEnoughForItsCaption) {
  const QString caption = "A rather long caption above a message of two words";
  auto box = MakeMessageBox(MessageIcon::Exclamation, caption, "Two words.", nullptr);
  box->show();
  RunningPlayer::Settle();
  EXPECT_GE(box->width(), CaptionWidth(*box, caption));
  EXPECT_GT(CaptionWidth(*box, caption), box->fontMetrics().horizontalAdvance(caption));

  // A short caption leaves the box as wide as its text makes it.
  auto plain = std::make_unique<QMessageBox>(QMessageBox::Warning, "c", "Two words.");
  auto short_caption = MakeMessageBox(MessageIcon::Exclamation, "c", "Two words.", nullptr);
  plain->show();
  short_caption->show();
  RunningPlayer::Settle();
  EXPECT_EQ(short_caption->width(), plain->width());
}

TEST(MessageBoxLook, TheStylesOwnIconsWhateverTheDesktopsTheme) {
  // A desktop icon theme with dialog icons of its own, all red squares.
  korset::testing::TempDir dir;
  dir.Write("theme/index.theme",
            "[Icon Theme]\nName=red\nDirectories=32\n\n[32]\nSize=32\nType=Fixed\n");
  std::filesystem::create_directories(dir.path() / "theme/32");
  QImage red(32, 32, QImage::Format_RGB32);
  red.fill(Qt::red);
  for (const char* name :
       {"dialog-information", "dialog-question", "dialog-warning", "dialog-error"})
    ASSERT_TRUE(
        red.save(QString::fromStdString((dir.path() / "theme/32").string()) + "/" + name + ".png"));
  const QString theme = QIcon::themeName();
  const QStringList paths = QIcon::themeSearchPaths();
  QIcon::setThemeSearchPaths({QString::fromStdString(dir.path().string())});
  QIcon::setThemeName("theme");
  ASSERT_FALSE(QIcon::fromTheme("dialog-warning").isNull());
  struct Case {
    MessageIcon icon;
    QStyle::StandardPixmap pixmap;
  };
  for (const Case c : {Case{MessageIcon::Information, QStyle::SP_MessageBoxInformation},
                       Case{MessageIcon::Question, QStyle::SP_MessageBoxQuestion},
                       Case{MessageIcon::Exclamation, QStyle::SP_MessageBoxWarning},
                       Case{MessageIcon::Error, QStyle::SP_MessageBoxCritical}}) {
    auto box = MakeMessageBox(c.icon, "caption", "text", nullptr);
    EXPECT_EQ(box->iconPixmap().toImage(),
              box->style()->standardPixmap(c.pixmap, nullptr, box.get()).toImage());
  }
  auto none = MakeMessageBox(MessageIcon::None, "caption", "text", nullptr);
  EXPECT_TRUE(none->iconPixmap().isNull());
  QIcon::setThemeName(theme);
  QIcon::setThemeSearchPaths(paths);
}

TEST(MessageBoxLook, TheApplicationsTextIsNeverMarkup) {
  auto box = MakeMessageBox(MessageIcon::None, "c", "<b>not bold</b>", nullptr);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  bool shown = false;
  for (QLabel* label : box->findChildren<QLabel*>())
    shown = shown || (label->text() == "<b>not bold</b>" && label->textFormat() == Qt::PlainText);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace korset::ui
