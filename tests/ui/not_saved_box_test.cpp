// SPDX-License-Identifier: MIT
// A save that fails on the desktop: one box of the player's own per file and
// run, naming the file and the reason.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "database/record_ops.h"
#include "engine/file_size_limit.h"
#include "engine/player_in_dir.h"
#include "shell/qt_host.h"
#include "shell/shell.h"
#include "support/make_records.h"
#include "support/temp_dir.h"

namespace korset::ui {
namespace {

using namespace korset::testing;

TEST(NotSavedBox, ADataFileThatCannotBeWrittenIsSaidOnceByTheDesktop) {
  TempDir dir("notsaved");
  dir.Write("PEOPLE.REC", "who\n\n");
  dir.Write("PEOPLE.DBS", "");
  Application app;
  app.text_vars = {MakeTextVar("who", 8, "Ann")};
  app.databases = {MakeDatabase("PEOPLE", 8)};
  Options options;
  options.app_dir = dir.path();
  Shell shell(options);
  QtHost host(shell);
  Player player(std::move(app), dir.path(), host, options.codec);
  shell.set_player(&player);
  ASSERT_TRUE(DbOpen(player, "PEOPLE"));
  ASSERT_TRUE(DbAdd(player, "PEOPLE", ""));

  struct Seen {
    QString caption, text;
  };
  std::vector<Seen> seen;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen.push_back({box->windowTitle(), box->text()});
      box->accept();
    }
  });
  answer.start(10);
  {
    FileSizeLimit limit(4);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(DbClose(player, "PEOPLE"));
    EXPECT_FALSE(DbClose(player, "PEOPLE"));  // tried again: no second box
  }
  answer.stop();
  shell.set_player(nullptr);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "korset");
  EXPECT_EQ(seen[0].text, "Couldn't save PEOPLE.DBS: file too large");
  EXPECT_EQ(player.app().databases[0].record_count, 1);  // still in memory
}

}  // namespace
}  // namespace korset::ui
