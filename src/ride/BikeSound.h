#pragma once
#include "engine/core/Component.h"

class BikeController;

// The engine's note: its pitch follows the revs (3000 revs give 1.0) and stops with the game.
class BikeSound : public engine::ComponentOf<BikeSound> {
 public:
  float carEngineVolume = 1;
  float carEngineLoadVolume = 1;
  float carEnginePitch = 1;
  bool playing = false;
  engine::Ref<BikeController> bikeController;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(bikeController); }

  void SetVolume(float volume) { carEngineVolume = volume; }
  void ActiveSound(bool on) { playing = on; }
};
