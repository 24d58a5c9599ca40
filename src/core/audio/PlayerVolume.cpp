/*
 * Gives access to the two volume fields of the player record. The data manager is looked up on
 * each call, so without one reads give 0 and writes are dropped.
 */
#include "core/audio/PlayerVolume.h"

#include "core/data/DataManager.h"

namespace {

Orvane::PlayerModel* Player() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  return data ? &data->playerModel() : nullptr;
}

}  // namespace

float PlayerSoundVolume() { return Player() ? Player()->sound : 0; }

void SetPlayerSoundVolume(float value) {
  if (Orvane::PlayerModel* player = Player()) player->sound = value;
}

float PlayerMusicVolume() { return Player() ? Player()->music : 0; }

void SetPlayerMusicVolume(float value) {
  if (Orvane::PlayerModel* player = Player()) player->music = value;
}
