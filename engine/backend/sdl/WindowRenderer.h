#pragma once
#include "engine/backend/sdl/GlSceneRenderer.h"
#include "engine/backend/sdl/GlUiRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace engine {

class Engine;

// Draws an engine's world into a window each frame: the cameras' view of the scenes, then the UI.
class WindowRenderer {
 public:
  explicit WindowRenderer(SdlWindow& window) : window_(window) {}

  bool valid() const { return scene_.valid() && ui_.valid(); }
  // Draws into the letterboxed picture.
  void Draw(Engine& engine);
  int lastDrawCalls() const { return scene_.lastDrawCalls() + (ui_.lastVertexCount() > 0 ? 1 : 0); }

 private:
  SdlWindow& window_;
  GlSceneRenderer scene_;
  GlUiRenderer ui_;
};

}  // namespace engine
