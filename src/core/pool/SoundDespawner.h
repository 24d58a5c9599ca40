#pragma once
#include "core/pool/Despawner.h"
#include "core/pool/SoundCtr.h"
#include "engine/audio/AudioClip.h"

// Returns a sound player to its pool once its clip has played.
class SoundDespawner : public engine::ComponentOf<SoundDespawner, Orvane::Despawner<SoundCtr>> {
 public:
  engine::AudioClipPtr clip;
  float lifeTime = 0;

  // Takes the clip of the audio source here or above and returns the player 0.1 s after its end.
  void SetLifeTime();
};
