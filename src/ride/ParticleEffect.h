#pragma once
#include "engine/core/Component.h"

// A particle effect: emits for `duration` seconds (or for as long as it plays, when it loops);
// each particle lives up to `startLifetime` seconds.
class ParticleEffect : public engine::ComponentOf<ParticleEffect> {
 public:
  float duration = 1;
  float startLifetime = 1;
  bool loop = false;

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};
