// SPDX-License-Identifier: MIT
// Choosing an application: the recent list kept in the user's
// configuration, and the window that offers it, takes a dropped folder and
// hands back what the user chose.

#include <gtest/gtest.h>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdlib>

#include "appfile/app_file.h"
#include "shell/app_opening.h"
#include "shell/application_chooser.h"
#include "shell/qt_host.h"
#include "shell/recent_applications.h"
#include "shell/shell.h"
#include "support/sample_app.h"
#include "support/temp_dir.h"

namespace korset::ui {
namespace {

QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

// A configuration folder of the test's own, as XDG_CONFIG_HOME.
class StartWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* was = std::getenv("XDG_CONFIG_HOME")) saved_ = was;
    setenv("XDG_CONFIG_HOME", (config_.path()).c_str(), 1);
    for (int i = 0; i < 10; ++i)
      apps_.push_back(std::filesystem::canonical(
          apps_dir_.Write("app" + std::to_string(i) + "/SS01.INI", "Data=a.dat\r\n")
              .parent_path()));
  }
  void TearDown() override {
    if (saved_)
      setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  korset::testing::TempDir config_{"config"};
  korset::testing::TempDir apps_dir_{"apps"};
  std::vector<std::filesystem::path> apps_;
  std::optional<std::string> saved_;
};

TEST_F(StartWindow, KeptInTheUsersConfigurationNewestFirstWithoutDuplicates) {
  EXPECT_EQ(RecentApplications::DefaultFile(), Q(config_.path() / "korset" / "recent.ini"));
  RecentApplications recent(RecentApplications::DefaultFile());
  EXPECT_TRUE(recent.List().isEmpty());
  recent.Add(Q(apps_[0]));
  recent.Add(Q(apps_[1] / "SS01.INI"));
  recent.Add(Q(apps_[0]) + "/");  // the same place again moves to the front
  EXPECT_EQ(recent.List(), QStringList({Q(apps_[0]), Q(apps_[1] / "SS01.INI")}));
  EXPECT_TRUE(std::filesystem::exists(config_.path() / "korset" / "recent.ini"));

  // Another player reading the file sees the same; only the newest kMax
  // stay, and one that has gone from the disk is no longer offered.
  for (const auto& app : apps_) recent.Add(Q(app));
  QStringList list = RecentApplications(RecentApplications::DefaultFile()).List();
  ASSERT_EQ(list.size(), RecentApplications::kMax);
  EXPECT_EQ(list.front(), Q(apps_.back()));
  std::filesystem::remove_all(apps_.back());
  list = recent.List();
  EXPECT_EQ(list.size(), RecentApplications::kMax - 1);
  EXPECT_EQ(list.front(), Q(apps_[apps_.size() - 2]));
}

TEST_F(StartWindow, TheChooserOffersTheRecentOnesAndTakesWhatIsDropped) {
  {
    // Without recent applications there is nothing to pick from the list.
    ApplicationChooser chooser({});
    EXPECT_FALSE(chooser.recent_list()->isVisibleTo(&chooser));
    EXPECT_FALSE(chooser.open_button()->isVisibleTo(&chooser));
    EXPECT_TRUE(chooser.acceptDrops());
  }
  ApplicationChooser chooser({Q(apps_[2]), Q(apps_[3])});
  ASSERT_EQ(chooser.recent_list()->count(), 2);
  EXPECT_EQ(chooser.recent_list()->currentRow(), 0);
  chooser.recent_list()->setCurrentRow(1);
  chooser.open_button()->click();
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_EQ(chooser.chosen(), Q(apps_[3]));

  // Only local files and folders can be dropped.
  QMimeData web;
  web.setUrls({QUrl("https://example.org/app")});
  EXPECT_EQ(ApplicationChooser::DroppedPath(&web), std::nullopt);
  QMimeData folder;
  folder.setUrls({QUrl("https://example.org/app"), QUrl::fromLocalFile(Q(apps_[4]))});
  EXPECT_EQ(ApplicationChooser::DroppedPath(&folder), Q(apps_[4]));
}

TEST_F(StartWindow, ADroppedFolderIsTheChoiceOnceTheDropIsOver) {
  // The drag and the drop come to the waiting chooser's window as the
  // window system brings them; the window is still open when the drop
  // returns to it, and closes afterwards with the folder as the choice.
  QMimeData folder;
  folder.setUrls({QUrl::fromLocalFile(Q(apps_[4]))});
  bool entered = false, dropped = false, open_after_drop = false;
  QObject guard;
  QTimer::singleShot(0, &guard, [&] {
    QWidget* chooser = QApplication::activeModalWidget();
    if (!chooser || !chooser->windowHandle()) return ADD_FAILURE() << "no chooser";
    QWindow* window = chooser->windowHandle();
    const QPoint middle = chooser->rect().center();
    entered = QWindowSystemInterface::handleDrag(window, &folder, middle, Qt::CopyAction,
                                                 Qt::LeftButton, Qt::NoModifier)
                  .isAccepted();
    dropped = QWindowSystemInterface::handleDrop(window, &folder, middle, Qt::CopyAction,
                                                 Qt::LeftButton, Qt::NoModifier)
                  .isAccepted();
    open_after_drop = chooser->isVisible();
  });
  // Whatever happens, the chooser ends.
  QTimer::singleShot(5000, &guard, [] {
    if (QWidget* chooser = QApplication::activeModalWidget()) chooser->close();
  });
  EXPECT_EQ(ChooseApplication({}), Q(apps_[4]));
  EXPECT_TRUE(entered);
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(open_after_drop);
}

TEST_F(StartWindow, TheUserIsAskedUntilAnApplicationStarts) {
  apps_dir_.Write("good/SS01.INI", "Data=good.dat\r\n");
  apps_dir_.Write("good/good.dat", EncodeApplicationFile(korset::testing::MakeSampleApplication()));
  const std::filesystem::path good = std::filesystem::canonical(apps_dir_.path() / "good");
  RecentApplications recent(RecentApplications::DefaultFile());

  // The first choice names a folder without SS01.INI: the user is told and
  // asked again; the second starts and is remembered.
  QStringList answers{Q(apps_dir_.path()), Q(good / "SS01.INI")};
  std::vector<std::string> told;
  AppOpening with;
  with.choose = [&]() -> std::optional<QString> {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  };
  with.tell = [&](const EngineError& p) { told.push_back(p.Detail()); };
  with.recent = &recent;
  Options options;
  bool failed = true;
  std::optional<OpenedApplication> opened = OpenApplication(options, true, with, failed);
  ASSERT_TRUE(opened.has_value());
  EXPECT_FALSE(failed);
  EXPECT_EQ(opened->dir, good);
  EXPECT_EQ(opened->app_file, good / "good.dat");
  EXPECT_FALSE(opened->app.controls.empty());
  EXPECT_EQ(told, std::vector<std::string>{
                      (std::filesystem::canonical(apps_dir_.path()) / "SS01.INI").string() +
                      ": not found"});
  EXPECT_EQ(recent.List(), QStringList({Q(good / "SS01.INI")}));

  // Cancelling after a failure leaves the start failed; cancelling at once
  // does not.
  answers = {Q(apps_dir_.path() / "nowhere")};
  told.clear();
  EXPECT_FALSE(OpenApplication(options, true, with, failed).has_value());
  EXPECT_TRUE(failed);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(OpenApplication(options, true, with, failed).has_value());
  EXPECT_FALSE(failed);

  // Named on the command line, a failure is told once and ends the start.
  options.app_path = apps_dir_.path() / "nowhere";
  answers = {Q(good)};
  told.clear();
  EXPECT_FALSE(OpenApplication(options, false, with, failed).has_value());
  EXPECT_TRUE(failed);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(answers.size(), 1);  // never asked

  // The player asks only when nothing is named, the current directory has
  // no SS01.INI, and it is not headless.
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(apps_dir_.path());
  Options bare;
  EXPECT_TRUE(AsksForApplication(bare));
  bare.headless = true;
  EXPECT_FALSE(AsksForApplication(bare));
  std::filesystem::current_path(good);
  EXPECT_FALSE(AsksForApplication(Options{}));
  std::filesystem::current_path(here);
  EXPECT_FALSE(AsksForApplication(options));
}

TEST(StartErrorBox, KeepsItsTextAndNamesTheFileBeneathIt) {
  Options options;
  Shell shell(options);
  QtHost host(shell);
  QString caption, text, detail;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool one_line = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    detail = box->informativeText();
    icon = box->icon();
    // The path is not broken over lines.
    auto* line = box->findChild<QLabel*>("qt_msgbox_informativelabel");
    ASSERT_NE(line, nullptr);
    one_line = line->width() >= line->fontMetrics().horizontalAdvance(line->text());
    box->accept();
  });
  host.ShowStartErrorBox(2, "/apps/game/SS01.INI: not found");
  EXPECT_EQ(caption, "ERROR");
  EXPECT_EQ(text, "Couldn't read data file");
  EXPECT_EQ(detail, "/apps/game/SS01.INI: not found");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_TRUE(one_line);
}

}  // namespace
}  // namespace korset::ui
