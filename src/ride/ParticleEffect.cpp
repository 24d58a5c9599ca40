/*
 * Tracks only whether an effect is playing: Play restarts the clock, and Update ends a non-looping
 * effect once duration has passed.
 */
#include "ride/ParticleEffect.h"

#include "engine/core/Time.h"

void ParticleEffect::Play() {
  playing_ = true;
  elapsed_ = 0;
}

void ParticleEffect::Update() {
  if (!playing_ || loop) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= duration) playing_ = false;
}
