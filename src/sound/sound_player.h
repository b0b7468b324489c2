// SPDX-License-Identifier: MIT
#pragma once

// The player's one sound at a time. It lives in a module of its own
// (korset_sound), loaded on the first sound, so that the player binary
// does not need the multimedia libraries to start.

#include <QString>
#include <QStringList>
#include <memory>

namespace korset::ui {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  /// Plays `file`, replacing the sound playing; `loop` repeats it until
  /// the next Play or Stop.
  virtual void Play(const QString& file, bool loop) = 0;
  virtual void Stop() = 0;
};

/// The one function the module exports: a new player, owned by the caller.
using SoundPlayerFactory = SoundPlayer* (*)();
inline constexpr char kSoundPlayerFactory[] = "korset_sound_create";

/// The player of the first of `dirs` (see ModuleDirs) that holds the
/// module, or null when none does (the application then plays no sound).
std::unique_ptr<SoundPlayer> LoadSoundPlayer(const QStringList& dirs);

}  // namespace korset::ui
