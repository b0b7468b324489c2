// SPDX-License-Identifier: MIT
// The sound module is found in the first directory that holds it; without
// one the player has no sound and goes on. The directories are the same
// for every module.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "modules/module_dirs.h"
#include "sound/sound_player.h"
#include "support/temp_dir.h"

namespace korset::ui {
namespace {

QString Dir(const korset::testing::TempDir& d) {
  return QString::fromStdString(d.path().string());
}

TEST(SoundModule, LoadsFromTheFirstDirectoryThatHoldsIt) {
#ifndef KORSET_SOUND_MODULE_DIR
  GTEST_SKIP() << "built without the sound module";
#else
  korset::testing::TempDir empty;
  korset::testing::TempDir broken;
  broken.Write("korset_sound.so", "not a library");
  const QString built = KORSET_SOUND_MODULE_DIR;
  EXPECT_NE(LoadSoundPlayer({built}), nullptr);
  EXPECT_NE(LoadSoundPlayer({Dir(empty), Dir(broken), built}), nullptr);
  EXPECT_EQ(LoadSoundPlayer({Dir(empty)}), nullptr);
  EXPECT_EQ(LoadSoundPlayer({Dir(broken)}), nullptr);  // refused, not a crash
  EXPECT_EQ(LoadSoundPlayer({}), nullptr);
#endif
}

// Installed, the player sits in PREFIX/BINDIR and its modules in
// PREFIX/MODULE_DIR; the player finds them from its own folder.
TEST(ModuleDirs, AreBesideThePlayerThenTheInstalledModuleFolder) {
  const QString bin = QCoreApplication::applicationDirPath();
  QDir prefix(bin);
  for (const QString& part : QString(KORSET_BIN_INSTALL_DIR).split('/', Qt::SkipEmptyParts))
    ASSERT_TRUE(prefix.cdUp()) << part.toStdString();
  const QStringList dirs = ModuleDirs();
  ASSERT_EQ(dirs.size(), 2);
  EXPECT_EQ(dirs[0], bin);
  EXPECT_EQ(dirs[1], QDir::cleanPath(prefix.path() + "/" KORSET_MODULE_INSTALL_DIR));
}

}  // namespace
}  // namespace korset::ui
