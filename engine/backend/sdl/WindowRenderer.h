#pragma once
#include "engine/backend/sdl/GlSceneRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace engine {

class Engine;

// Draws an engine's world into a window each frame.
class WindowRenderer {
 public:
  explicit WindowRenderer(SdlWindow& window) : window_(window) {}

  bool valid() const { return scene_.valid(); }
  // Draws the cameras of the engine's render world into the letterboxed picture.
  void Draw(Engine& engine);
  int lastDrawCalls() const { return scene_.lastDrawCalls(); }

 private:
  SdlWindow& window_;
  GlSceneRenderer scene_;
};

}  // namespace engine
