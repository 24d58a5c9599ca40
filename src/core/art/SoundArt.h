#pragma once
#include "engine/audio/AudioClip.h"

// The game's sounds, made in code: one clip for each one-shot sound id (in the order of the
// game's `Sound` ids, 0 `CLick` to 24 `HornBOT`), the engine note and the two music loops.
// Clips are made once and shared.
class SoundArt {
 public:
  static constexpr int kEffectCount = 25;

  // The clip of a sound id; null for an id outside 0..kEffectCount-1.
  static engine::AudioClipPtr Effect(int soundId);
  // A seamless loop of the engine at pitch 1 (3000 revs a minute); the source's pitch follows the revs.
  static engine::AudioClipPtr EngineNote();
  // Seamless music loops for the garage and the ride.
  static engine::AudioClipPtr MenuMusic();
  static engine::AudioClipPtr RideMusic();
};
