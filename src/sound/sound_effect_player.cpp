// SPDX-License-Identifier: MIT
// The korset_sound module: wave files played with QSoundEffect.

#include <QSoundEffect>
#include <QUrl>

#include "sound/sound_player.h"

namespace korset::ui {
namespace {

class SoundEffectPlayer : public SoundPlayer {
 public:
  void Play(const QString& file, bool loop) override {
    // A new effect for each sound: the one playing stops with the old one.
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect_->play();
  }
  void Stop() override {
    if (effect_) effect_->stop();
  }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace
}  // namespace korset::ui

extern "C" Q_DECL_EXPORT korset::ui::SoundPlayer* korset_sound_create() {
  return new korset::ui::SoundEffectPlayer;
}
