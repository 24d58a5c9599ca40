#include "core/audio/MusicManager.h"

void MusicManager::SetMusic(BG_MUSIC music) {
  if (music == BG_MUSIC::MAIN || music == BG_MUSIC::INGAME) selected = music;
}

void MusicManager::PlayMusic(bool active) { playing = active; }

void MusicManager::SetVolume(float newVolume, float /*duration*/) { volume = newVolume; }
