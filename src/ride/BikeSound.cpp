/*
 * Eases the engine source's pitch toward a value taken from the bike's revs on each frame that has
 * a bike, and passes volume and play state on to the same source.
 */
#include "ride/BikeSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ride/BikeController.h"

void BikeSound::Refs(engine::RefVisitor& visit) {
  visit(audioCarEngine);
  visit(bikeController);
}

void BikeSound::Update() {
  BikeController* bike = bikeController.Get();
  if (!bike) return;
  float target = 0.7f + bike->currentRPM * 0.0001f;
  // At 0.02 s a frame the pitch covers a fifth of the gap; the clamp keeps a frame longer than 0.1
  // s from overshooting the target.
  float step = engine::Mathf::Clamp01(10 * engine::Time::deltaTime());
  carEnginePitch = (carEnginePitch + (target - carEnginePitch) * step) * engine::Time::timeScale();
  if (audioCarEngine) audioCarEngine->SetPitch(carEnginePitch);
}

void BikeSound::SetVolume(float volume) {
  carEngineVolume = volume;
  if (audioCarEngine) audioCarEngine->SetVolume(volume);
}

void BikeSound::ActiveSound(bool on) {
  engine::AudioSource* source = audioCarEngine.Get();
  if (!source) return;
  if (on && !source->isPlaying()) source->Play();
  if (!on) source->Stop();
}
