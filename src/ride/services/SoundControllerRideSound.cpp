/*
 * Forwards each ride sound to the sound controller, dropping it when there is none.
 */
#include "ride/services/SoundControllerRideSound.h"

#include "core/audio/SoundController.h"

void SoundControllerRideSound::PlaySound(Sound sound) {
  if (SoundController* controller = SoundController::Required("playing a ride sound")) controller->PlaySound(sound);
}
