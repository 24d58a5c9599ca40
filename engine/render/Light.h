#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light at its object's transform, shining along +z (directional and spot lights).
class Light : public ComponentOf<Light> {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;      // point and spot lights
  float spotAngle = 30;  // full cone angle in degrees

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
