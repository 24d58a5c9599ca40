#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"

class ParticleEffect;

// Snow on winter maps.
class WeatherController : public engine::ComponentOf<WeatherController> {
 public:
  engine::Ref<ParticleEffect> parSnow;

  void OnCloned(const engine::CloneMap& map) override { map.Remap(parSnow); }
  void SetWeather(MAP_TYPE map);
};
