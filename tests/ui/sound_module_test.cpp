// SPDX-License-Identifier: MIT
// The sound module is found in the first directory that holds it; without
// one the player has no sound and goes on.

#include <gtest/gtest.h>

#include <QCoreApplication>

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

TEST(SoundModule, IsLookedForBesideThePlayerAndInTheInstalledLibraryDirectory) {
  const QStringList dirs = SoundModuleDirs();
  ASSERT_EQ(dirs.size(), 2);
  EXPECT_EQ(dirs[0], QCoreApplication::applicationDirPath());
  EXPECT_TRUE(dirs[1].endsWith("/lib/korset")) << dirs[1].toStdString();
}

}  // namespace
}  // namespace korset::ui
