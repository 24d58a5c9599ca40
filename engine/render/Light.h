#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// Where a point or spot light is worked out: for every pixel it reaches, or for every vertex, which
// costs far less on a software rasteriser but needs the surfaces it lights cut into cells a few
// metres wide (MeshBuilder::SetCellSize) for its pool of light to keep its shape.
enum class LightRenderMode { PerPixel, PerVertex };

// A light at its object's transform, shining along +z (directional and spot lights).
class Light : public ComponentOf<Light> {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;      // point and spot lights
  float spotAngle = 30;  // full cone angle in degrees
  LightRenderMode renderMode = LightRenderMode::PerPixel;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
