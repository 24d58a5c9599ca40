/*
 * Drives two audio sources, one for effects and one for music, which Start adds to the object. The
 * player's volumes live in the player record, reached through PlayerVolume, and are copied to a
 * source when something plays or resumes. Changing the record therefore does not alter a sound
 * already playing, and changing a source's volume does not alter the record. Outside Start, a call
 * whose source is missing does nothing.
 */
#include "core/audio/AudioController.h"

#include "core/audio/PlayerVolume.h"

namespace Orvane {

float AudioController::PlayerMusic() { return PlayerMusicVolume(); }

void AudioController::SetPlayerMusic(float value) { SetPlayerMusicVolume(value); }

float AudioController::PlayerSound() { return PlayerSoundVolume(); }

void AudioController::SetPlayerSound(float value) { SetPlayerSoundVolume(value); }

void AudioController::Start() {
  EffectsSource = gameObject()->AddComponent<engine::AudioSource>();
  MusicSource = gameObject()->AddComponent<engine::AudioSource>();
  MusicSource->SetVolume(PlayerMusic());
  EffectsSource->SetVolume(PlayerSound());
  if (!AutoPlayMusic) return;
  // Automatic music runs at half the player's volume, 1 becoming 0.5, until PlayMusic, ResumeSound
  // or a volume call sets another.
  MusicSource->SetVolume(PlayerMusic() * 0.5f);
  if (MusicPlays() || !background) return;
  MusicSource->SetClip(background);
  MusicSource->SetLoop(true);
  MusicSource->Play();
}

void AudioController::Play(const engine::AudioClipPtr& clip, engine::AudioSource* source) {
  engine::AudioSource* target = source ? source : EffectsSource.Get();
  if (!target) return;
  target->SetClip(clip);
  target->SetVolume(PlayerSound());
  target->Play();
}

void AudioController::PlayMusic(const engine::AudioClipPtr& clip) {
  if (!MusicSource) return;
  MusicSource->SetClip(clip);
  MusicSource->SetLoop(true);
  MusicSource->SetVolume(PlayerMusic());
  MusicSource->Play();
}

void AudioController::BackGround() {
  if (!MusicPlays()) PlayMusic(background);
}

void AudioController::StopSound() {
  if (EffectsSource) EffectsSource->Stop();
}

void AudioController::StopMusic() {
  if (MusicSource) MusicSource->Stop();
}

void AudioController::SetMusicVolume(float volume) {
  if (MusicSource) MusicSource->SetVolume(volume);
}

void AudioController::SetSoundVolume(float volume) {
  if (EffectsSource) EffectsSource->SetVolume(volume);
}

// Works from the recorded volume, not the current one, so repeated calls do not compound: scaling
// by 0.5 twice still gives half.
void AudioController::ScaleMusic(float scale) { SetMusicVolume(PlayerMusic() * scale); }

// The volume drops to 0 as well as pausing, so UnPause alone would stay silent; ResumeSound
// restores both.
void AudioController::PauseAllSound(bool bg) {
  SetSoundVolume(0);
  if (EffectsSource) EffectsSource->Pause();
  if (!bg) return;
  SetMusicVolume(0);
  if (MusicSource) MusicSource->Pause();
}

// Resumes the music even if only the effects were paused, and replaces a volume left by ScaleMusic
// with the full player volume.
void AudioController::ResumeSound() {
  SetSoundVolume(PlayerSound());
  if (EffectsSource) EffectsSource->UnPause();
  SetMusicVolume(PlayerMusic());
  if (MusicSource) MusicSource->UnPause();
}

void AudioController::Refs(engine::RefVisitor& visit) {
  visit(EffectsSource);
  visit(MusicSource);
}

}  // namespace Orvane
