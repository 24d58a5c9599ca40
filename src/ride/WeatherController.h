/*
 * Declares the component that switches a snow particle system by map type.
 */
#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

// Snow on winter maps.
class WeatherController : public engine::ComponentOf<WeatherController> {
 public:
  // May be left empty; SetWeather then has no effect.
  engine::Ref<engine::ParticleSystem> parSnow;

  void Refs(engine::RefVisitor& visit) override { visit(parSnow); }
  void SetWeather(MAP_TYPE map);
};
