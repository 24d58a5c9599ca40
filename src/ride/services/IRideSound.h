#pragma once
#include "core/audio/Sound.h"

// Plays the ride's one-shot sound effects.
class IRideSound {
 public:
  virtual ~IRideSound() = default;
  virtual void PlaySound(Sound sound) = 0;
};
