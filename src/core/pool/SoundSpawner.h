#pragma once
#include "core/pool/SoundCtr.h"
#include "core/pool/Spawner.h"

// The pool of one sound effect.
class SoundSpawner : public engine::ComponentOf<SoundSpawner, Orvane::Spawner<SoundCtr>> {
 public:
  // Set-up: new sound players go under the first child of "SoundController".
  void Reset();
};
