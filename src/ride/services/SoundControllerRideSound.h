#pragma once
#include "ride/services/IRideSound.h"

// Plays the ride's sounds through the game's sound controller, when there is one.
class SoundControllerRideSound : public IRideSound {
 public:
  void PlaySound(Sound sound) override;
};
