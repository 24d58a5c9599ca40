#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderWorld;
class Scene;

// Gathers what the enabled cameras of a render world see into a frame: the active scene's
// atmosphere, the sun, the nearest lights and, per camera, the visible renderers batched by mesh,
// small meshes first and each mesh's copies nearest first.
class FrameBuilder {
 public:
  static RenderFrame Build(const RenderWorld& world, const Scene* activeScene, float aspect);
};

}  // namespace engine
