#pragma once
#include "engine/core/Component.h"

namespace engine {

// Where the game is heard from. Its volume is the master volume of everything that plays,
// one for the whole run whether or not a listener object exists.
class AudioListener : public ComponentOf<AudioListener> {
 public:
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
