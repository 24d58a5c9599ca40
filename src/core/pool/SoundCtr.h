#pragma once
#include "core/pool/PoolObject.h"

// A pooled one-shot sound player around the audio source on its object.
class SoundCtr : public engine::ComponentOf<SoundCtr, Orvane::PoolObject> {
 public:
  void SetVolume(float volume);
};
