#pragma once
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

// The tuned figures of the ride's bike: the first five come from the current bike and its
// upgrades, the rest are set with the bike's model.
struct BikeControllerData {
  float maxSpeed = 0;
  float braking = 0;
  float handling = 0;
  float acceleration = 0;
  int maxEngineGear = 1;
  float xRotationFactor = 1;
  engine::Vec2 size{0.8f, 2.2f};
  engine::Vec3 hoodCameraOffset;
  engine::Vec3 backCameraOffset;

  // Reads the current bike of the data manager through its upgrade values.
  void SetData();
};
