#pragma once
#include <array>

#include "engine/core/Component.h"

namespace engine {

// A view into the scene from its object's transform, looking along +z. Enabled cameras draw
// in order of depth; the first one draws the sky.
class Camera : public ComponentOf<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  // Per layer, the distance beyond which objects of that layer are not drawn; 0 means the far plane.
  std::array<float, 32> layerCullDistances{};

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
