#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "ride/RideLayers.h"

// The bike's forward sensor: the horn asks the car it sees ahead to change lane.
class BikeFrontSensor : public engine::ComponentOf<BikeFrontSensor> {
 public:
  engine::Vec3 BoxSize{2.95f, 1, 0.2f};
  float sensorRange = 40;
  int botLayer = RideLayers::Mask(RideLayers::Bot);
  // The bike whose own colliders the sensor never sees.
  engine::Ref<engine::GameObject> bikeRoot;

  void Refs(engine::RefVisitor& visit) override { visit(bikeRoot); }
  void LaneAsk();
};
