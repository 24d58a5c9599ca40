#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

// Sets its camera's draw distance for each layer: the entry of camLength when it is above 0,
// else the camera's far plane.
class CameraRenderManager : public engine::ComponentOf<CameraRenderManager> {
 public:
  engine::Ref<engine::Camera> cam;
  std::vector<float> camLength;

  void Start() override;
  void Refs(engine::RefVisitor& visit) override { visit(cam); }
};
