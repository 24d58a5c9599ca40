#pragma once
#include "engine/render/Atmosphere.h"
#include "engine/render/Model.h"

// The garage's showroom: a dark floor, the round bike stand with its glowing rim, and the
// room's light.
class GarageArt {
 public:
  // Slots "Floor", "Stand", "Rim".
  static engine::Model Showroom();
  static engine::Atmosphere Room();
};
