#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

// Marks parts of the picture as nearer than anything in the depth buffer, so that the scene's
// depth test skips the pixels the UI will paint over before any shading is done for them.
class GlDepthMask {
 public:
  GlDepthMask();
  ~GlDepthMask();
  GlDepthMask(const GlDepthMask&) = delete;
  GlDepthMask& operator=(const GlDepthMask&) = delete;

  bool valid() const { return program_.valid(); }
  // Rectangles in units of a screen of screenSize that fills the current viewport, of
  // viewportSize pixels; each is shrunk by two pixels, so a stretched picture's edges stay true.
  void Mark(const std::vector<Rect>& rects, Vec2 screenSize, Vec2 viewportSize);

 private:
  GlProgram program_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<float> vertices_;
};

}  // namespace engine
