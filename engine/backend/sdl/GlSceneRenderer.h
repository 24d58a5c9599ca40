#pragma once
#include <epoxy/gl.h>

#include <memory>

#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Draws a render frame with OpenGL 3.3: one instanced draw per batch, lit by the ambient light,
// the sun and up to eight point and spot lights under linear fog, then a sky gradient behind.
class GlSceneRenderer {
 public:
  GlSceneRenderer();
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  bool valid() const { return meshProgram_.valid() && skyProgram_.valid(); }
  // Draws into the current viewport; the first view paints the sky behind everything. Without
  // a view the viewport is black.
  void Draw(const RenderFrame& frame);
  int lastDrawCalls() const { return drawCalls_; }

 private:
  void DrawSky(const Atmosphere& atmosphere, const CameraView& view);
  void SetLighting(const RenderFrame& frame, const CameraView& view);
  void DrawBatch(const engine::DrawBatch& batch, size_t firstInstance);
  void UploadInstances(const CameraView& view);

  GlProgram meshProgram_;
  GlProgram skyProgram_;
  GlMeshCache meshes_;
  GLuint instanceBuffer_ = 0;
  GLuint skyVao_ = 0;
  size_t instanceCapacity_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine
