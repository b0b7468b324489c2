// SPDX-License-Identifier: MIT
#include "modules/module_dirs.h"
#include "sound/sound_player.h"

namespace korset::ui {

std::unique_ptr<SoundPlayer> LoadSoundPlayer(const QStringList& dirs) {
  // The cast is unchecked, so the module's korset_sound_create must keep the exact signature of
  // SoundPlayerFactory; no compiler error shows a mismatch.
  auto create = reinterpret_cast<SoundPlayerFactory>(
      FindModuleFunction(dirs, "korset_sound", kSoundPlayerFactory));
  return std::unique_ptr<SoundPlayer>(create ? create() : nullptr);
}

}  // namespace korset::ui
