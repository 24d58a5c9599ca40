/*
 * Passes its clip to AudioController; without a source on this object, the controller's effects
 * source plays it.
 */
#include "core/audio/SoundFx.h"

#include "core/audio/AudioController.h"

void SoundFx::Awake() { m_AudioSource = GetComponent<engine::AudioSource>(); }

void SoundFx::PlaySound() {
  Orvane::AudioController* audio = Orvane::AudioController::Instance();
  if (audio && soundClip) audio->Play(soundClip, m_AudioSource.Get());
}
