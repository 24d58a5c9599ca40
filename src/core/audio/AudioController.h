#pragma once
#include "core/pool/PersistentSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Orvane {

// A simple player for a few screens: one source for effects, one for music.
class AudioController : public PersistentSingleton<AudioController> {
 public:
  engine::Ref<engine::AudioSource> EffectsSource;
  engine::Ref<engine::AudioSource> MusicSource;
  bool AutoPlayMusic = false;
  engine::AudioClipPtr background;
  engine::AudioClipPtr click;
  engine::AudioClipPtr spin;
  engine::AudioClipPtr claimReward;

  // The player's music and sound volumes (0 without a data manager); setting writes the record.
  static float PlayerMusic();
  static void SetPlayerMusic(float value);
  static float PlayerSound();
  static void SetPlayerSound(float value);

  void Start() override;

  // Plays clip on source, or on the effects source when none is given, at the sound volume.
  void Play(const engine::AudioClipPtr& clip, engine::AudioSource* source = nullptr);
  void Click() { Play(click); }
  void Spin() { Play(spin); }
  void ClaimReward() { Play(claimReward); }

  // Loops clip on the music source at the music volume.
  void PlayMusic(const engine::AudioClipPtr& clip);
  // The background music, unless music plays already.
  void BackGround();
  void StopSound();
  void StopMusic();
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  // Music at the player's music volume times scale.
  void ScaleMusic(float scale);

  // Silences and pauses the effects, and with bg the music too.
  void PauseAllSound(bool bg);
  // Both sources back at the player's volumes, resumed.
  void ResumeSound();

  void Refs(engine::RefVisitor& visit) override;

 private:
  bool MusicPlays() const { return MusicSource && MusicSource->isPlaying(); }
};

}  // namespace Orvane
