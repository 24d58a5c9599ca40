#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderWorld;
class Scene;

// Gathers what the enabled cameras of a render world see into a frame: the active scene's
// atmosphere, the sun, the nearest lights and, per camera, the visible renderers batched by mesh
// and by the lights that reach them, small meshes first and each mesh's copies nearest first.
// drawDistance (0..1, the quality setting) shortens how far each camera sees.
class FrameBuilder {
 public:
  static RenderFrame Build(const RenderWorld& world, const Scene* activeScene, float aspect, float drawDistance = 1);
};

}  // namespace engine
