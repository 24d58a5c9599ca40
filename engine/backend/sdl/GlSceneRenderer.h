#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlParticleRenderer.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Draws a render frame with OpenGL 3.3: one instanced draw per batch, lit by the ambient light,
// the sun and the point and spot lights that reach the batch (each per vertex or per pixel, as the
// light asks), under linear fog, then a sky gradient behind, then the particles over it all.
class GlSceneRenderer {
 public:
  GlSceneRenderer();
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  bool valid() const {
    return meshPrograms_[MeshVariant{}.index()]->valid() && skyProgram_.valid() && particles_.valid();
  }
  // What the picture must be filled with before Draw: the horizon's colour (the sky is drawn only
  // above the horizon), or black when no camera sees anything.
  static Color Background(const RenderFrame& frame);
  // Draws into the current viewport, filled with Background(frame) and its depth cleared (or
  // marked nearest where nothing needs drawing); the first view paints the sky behind everything.
  void Draw(const RenderFrame& frame);
  int lastDrawCalls() const { return drawCalls_; }

  // What a mesh program is compiled for: how many of the local lights that reach a batch are worked out per vertex
  // and per pixel, and whether it fogs.
  struct MeshVariant {
    int perVertex = 0;
    int perPixel = 0;
    bool fog = true;
    int index() const { return (perVertex * (RenderFrame::kMaxLights + 1) + perPixel) * 2 + (fog ? 1 : 0); }
  };

 private:
  static constexpr int kProgramCount = (RenderFrame::kMaxLights + 1) * (RenderFrame::kMaxLights + 1) * 2;

  void DrawSky(const Atmosphere& atmosphere, const CameraView& view);
  // The mesh program of a variant, compiled when first needed.
  const GlProgram& MeshProgram(MeshVariant variant);
  void SetView(const GlProgram& program, const RenderFrame& frame, const CameraView& view);
  // The lights of the mask into the program's uniform arrays named uniformPrefix + Position, Direction, Color.
  void SetLights(const GlProgram& program, const RenderFrame& frame, const CameraView& view, uint32_t lights,
                 const std::string& uniformPrefix);
  void DrawBatches(const RenderFrame& frame, const CameraView& view, bool translucent);
  void DrawTranslucent(const RenderFrame& frame, const CameraView& view);
  void DrawBatch(const engine::DrawBatch& batch, size_t firstInstance);
  void UploadInstances(const CameraView& view);

  std::array<std::unique_ptr<GlProgram>, kProgramCount> meshPrograms_;
  GlProgram skyProgram_;
  GlMeshCache meshes_;
  GlParticleRenderer particles_;
  GLuint instanceBuffer_ = 0;
  GLuint skyVao_ = 0;
  size_t instanceCapacity_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine
