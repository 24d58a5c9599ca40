#pragma once
#include "engine/backend/sdl/GlDepthMask.h"
#include "engine/backend/sdl/GlScaledScene.h"
#include "engine/backend/sdl/GlSceneRenderer.h"
#include "engine/backend/sdl/GlUiRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace engine {

class Engine;

// Draws an engine's world into a window with the context current when it was made, which owns its GL
// objects: the cameras' view of the scenes, then the UI.
// Below full render scale (RenderQuality) the scene is drawn into a smaller off-screen picture that
// is stretched over the window; the UI is always drawn at the window's size. What the UI hides
// (UiCover) is not drawn: under a screen with an opaque backdrop over the whole window neither the
// scene nor the UI beneath, elsewhere not the scene behind opaque panels nor the items they hide.
class GlFrameRenderer {
 public:
  explicit GlFrameRenderer(SdlWindow& window) : window_(window) {}
  GlFrameRenderer(const GlFrameRenderer&) = delete;
  GlFrameRenderer& operator=(const GlFrameRenderer&) = delete;

  bool valid() const { return scene_.valid() && ui_.valid() && mask_.valid() && scaled_.valid(); }
  // Draws into the letterboxed picture.
  void Draw(Engine& engine);
  int lastDrawCalls() const { return sceneDrawCalls_ + ui_.lastDrawCalls(); }

 private:
  // hidden: where the UI paints opaque, in its screen's units.
  void DrawScene(Engine& engine, const std::vector<Rect>& hidden);

  SdlWindow& window_;
  GlSceneRenderer scene_;
  GlUiRenderer ui_;
  GlDepthMask mask_;
  GlScaledScene scaled_;
  int sceneDrawCalls_ = 0;
};

}  // namespace engine
