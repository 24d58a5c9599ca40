/*
 * Runs the background music on one source: SetMusic picks the clip, PlayMusic starts or stops it,
 * and SetVolume sets or fades its loudness. Picking a clip does not start it. The starting volume
 * is the player's sound volume, not the music volume.
 */
#include "core/audio/MusicManager.h"

#include "core/audio/PlayerVolume.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

float MusicManager::PlayerSound() { return PlayerSoundVolume(); }

void MusicManager::SetPlayerSound(float value) { SetPlayerSoundVolume(value); }

void MusicManager::Start() { SetVolume(PlayerSound(), 0); }

void MusicManager::OnDestroy() {
  fade_.Kill();
  Singleton::OnDestroy();
}

void MusicManager::SetMusic(BG_MUSIC track) {
  if (!music) return;
  if (track == BG_MUSIC::INGAME) {
    music->SetClip(musicPlay);
  } else if (track == BG_MUSIC::MAIN) {
    music->SetClip(musicMain);
  }
}

void MusicManager::PlayMusic(bool active) {
  if (!active) engine::Log::Info("[MusicManager] Music off");
  if (!music) return;
  if (active && !music->isPlaying()) {
    music->Play();
  } else if (!active && music->isPlaying()) {
    music->Stop();
  }
}

void MusicManager::SetVolume(float volume, float duration) {
  if (!music) return;
  // The old fade ends even when the new volume applies at once; otherwise its next step would
  // overwrite that volume.
  fade_.Kill();
  if (duration <= 0) {
    music->SetVolume(volume);
    return;
  }
  // The callbacks hold the source reference rather than this object, and check it at each step, so
  // a source destroyed during the fade is left alone.
  engine::Ref<engine::AudioSource> source = music;
  fade_ = engine::Engine::Current().Get<engine::TweenManager>().TweenFloat(
      [source] { return source ? source->volume() : 0.0f; }, volume, duration,
      [source](float value) {
        if (source) source->SetVolume(value);
      });
}

void MusicManager::Refs(engine::RefVisitor& visit) { visit(music); }
