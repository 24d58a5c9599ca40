#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class BikeController;

// The engine's note: its pitch follows the revs (3000 revs give 1.0) and stops with the game.
class BikeSound : public engine::ComponentOf<BikeSound> {
 public:
  float carEngineVolume = 1;
  float carEngineLoadVolume = 1;
  float carEnginePitch = 1;
  engine::Ref<engine::AudioSource> audioCarEngine;
  engine::Ref<BikeController> bikeController;

  void Update() override;
  void Refs(engine::RefVisitor& visit) override;

  void SetVolume(float volume);
  void ActiveSound(bool on);
};
