#pragma once
#include "engine/core/Component.h"
#include "engine/render/Atmosphere.h"

namespace engine {

// The atmosphere of the scene it lives in; the active scene's one is used for drawing.
class RenderSettings : public ComponentOf<RenderSettings>, public Atmosphere {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
