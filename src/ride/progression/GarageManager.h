#pragma once
#include "core/pool/StaticInstance.h"
#include "engine/core/GameObject.h"

// The garage scene's bike stand: places the garage model of a bike and dresses it.
class GarageManager : public Orvane::StaticInstance<GarageManager> {
 public:
  // The stand: position and rotation of the bike on show.
  engine::Ref<engine::GameObject> BikePos;
};
