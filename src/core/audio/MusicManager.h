#pragma once
#include "core/audio/BG_MUSIC.h"
#include "core/pool/Singleton.h"

// The looping background music: the menu clip or the ride clip.
class MusicManager : public Orvane::Singleton<MusicManager> {
 public:
  BG_MUSIC selected = BG_MUSIC::MAIN;
  bool playing = false;
  float volume = 1;

  // Takes effect at the next play.
  void SetMusic(BG_MUSIC music);
  void PlayMusic(bool active);
  // Fades the volume to volume over duration seconds (0: at once).
  void SetVolume(float volume, float duration);
};
