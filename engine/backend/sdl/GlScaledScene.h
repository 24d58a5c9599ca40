#pragma once
#include <epoxy/gl.h>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/render/Letterbox.h"

namespace engine {

// The off-screen picture a scene is drawn into below full render scale, and its stretching over the window's
// letterboxed picture. Stretched by a draw that samples it, not by a blit: a software rasteriser's blit waits
// for the picture's pixels on the calling thread, a draw waits for them in turn on the rasteriser's.
class GlScaledScene {
 public:
  GlScaledScene();
  ~GlScaledScene();
  GlScaledScene(const GlScaledScene&) = delete;
  GlScaledScene& operator=(const GlScaledScene&) = delete;

  bool valid() const { return program_.valid(); }
  // Makes the picture of width x height (or remakes it at a new size) the drawing area.
  void Begin(int width, int height);
  // Stretches the picture over box of the window's framebuffer, bound now.
  void StretchOver(const Letterbox& box) const;

 private:
  void Free();

  GlProgram program_;
  GLuint vao_ = 0;
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
