#pragma once
#include "core/audio/BG_MUSIC.h"
#include "core/pool/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenHandle.h"

// The looping background music: one source playing the menu clip or the ride clip.
class MusicManager : public Orvane::Singleton<MusicManager> {
 public:
  engine::Ref<engine::AudioSource> music;
  engine::AudioClipPtr musicMain;
  engine::AudioClipPtr musicPlay;

  // The player's sound volume (0 without a data manager); setting it writes the player record.
  static float PlayerSound();
  static void SetPlayerSound(float value);

  void Start() override;
  void OnDestroy() override;

  // Selects the clip; a clip that plays goes on until the next play.
  void SetMusic(BG_MUSIC track);
  // true starts the music when it does not play; false stops it when it plays.
  void PlayMusic(bool active);
  // Fades the volume to volume over duration seconds of game time (0: at once).
  void SetVolume(float volume, float duration);

  void Refs(engine::RefVisitor& visit) override;

 private:
  engine::TweenHandle fade_;
};
