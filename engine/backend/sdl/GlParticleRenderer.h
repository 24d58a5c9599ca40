#pragma once
#include <epoxy/gl.h>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Draws a view's particles over what is already drawn: camera-facing round dots, one instanced draw
// per batch, tested against the depth of the scene but not hiding each other, faded into the fog.
class GlParticleRenderer {
 public:
  GlParticleRenderer();
  ~GlParticleRenderer();
  GlParticleRenderer(const GlParticleRenderer&) = delete;
  GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  // Returns the number of draws made.
  int Draw(const Atmosphere& atmosphere, const CameraView& view);

 private:
  void Upload(const CameraView& view);
  void SetView(const Atmosphere& atmosphere, const CameraView& view);

  GlProgram program_;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
