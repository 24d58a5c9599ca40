#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Orvane {

// Spins its object at a constant rate about each axis (degrees a second).
class RotationObject : public engine::ComponentOf<RotationObject> {
 public:
  float X = 0;
  float Y = 0;
  float Z = 0;
  engine::Vec3 angle;

  void Awake() override { angle = transform().localEulerAngles(); }
  void Update() override;
};

}  // namespace Orvane
