// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "sound/sound_player.h"

namespace korset::ui {

QStringList SoundModuleDirs() {
  const QString dir = QCoreApplication::applicationDirPath();
  return {dir, QDir::cleanPath(dir + "/../lib/korset")};
}

std::unique_ptr<SoundPlayer> LoadSoundPlayer(const QStringList& dirs) {
  for (const QString& dir : dirs) {
    // Never unloaded: the player's code lives in the module until the end.
    QLibrary module(dir + "/korset_sound");
    if (!module.load()) continue;
    auto create = reinterpret_cast<SoundPlayerFactory>(module.resolve(kSoundPlayerFactory));
    if (SoundPlayer* player = create ? create() : nullptr)
      return std::unique_ptr<SoundPlayer>(player);
  }
  return nullptr;
}

}  // namespace korset::ui
