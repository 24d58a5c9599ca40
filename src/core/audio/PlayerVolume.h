#pragma once

// The player's effect and music volumes (0 or 1 from the settings), read and written on the
// player record; 0 when there is no data manager.
float PlayerSoundVolume();
void SetPlayerSoundVolume(float value);
float PlayerMusicVolume();
void SetPlayerMusicVolume(float value);
