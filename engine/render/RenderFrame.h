#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Mat4.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleQuad.h"

namespace engine {

// One drawn copy of a mesh: where, and the colours of its material slots.
struct InstanceData {
  Mat4 model;
  Color slotColors[Mesh::kMaxSlots];
};

// Visible copies of one mesh that the same local lights reach: one instanced draw. Translucent
// batches hold the copies with a slot colour of alpha below 1; they are blended over everything
// else, after it.
struct DrawBatch {
  std::shared_ptr<const Mesh> mesh;
  std::vector<InstanceData> instances;
  bool translucent = false;
  uint32_t lights = 0;  // bit i set: RenderFrame::lights[i] reaches these copies
};

struct LightData {
  LightType type = LightType::Point;
  Vec3 position;
  Vec3 direction;  // spot lights: where the cone points
  Color color;     // times intensity
  float range = 10;
  float cosHalfAngle = 0;  // spot lights
  bool perVertex = false;
};

// The visible particles of one blend kind, whatever systems they come from: one draw. Alpha-blended
// ones are ordered farthest first.
struct ParticleBatch {
  ParticleBlend blend = ParticleBlend::Additive;
  std::vector<ParticleQuad> quads;
};

// What one camera sees.
struct CameraView {
  Mat4 view;
  Mat4 projection;
  Vec3 position;
  Vec3 forward{0, 0, 1};           // where the camera looks
  std::vector<DrawBatch> batches;  // the opaque ones first, then the translucent ones
  std::vector<ParticleBatch> particles;  // drawn over the rest; none empty
};

// Everything the renderer needs to draw the 3D world of one frame, independent of the graphics API.
struct RenderFrame {
  static constexpr int kMaxLights = 8;

  Atmosphere atmosphere;
  bool hasSun = false;
  Vec3 sunDirection{0, -1, 0};  // where the sunlight travels
  Color sunColor = Color::Black();
  std::vector<LightData> lights;  // nearest point and spot lights, at most kMaxLights
  std::vector<CameraView> views;  // in drawing order

  // Bit i set when lights[i] is worked out per vertex.
  uint32_t perVertexLights() const {
    uint32_t mask = 0;
    for (size_t i = 0; i < lights.size(); ++i) mask |= lights[i].perVertex ? 1u << i : 0u;
    return mask;
  }

  size_t drawCount() const {
    size_t n = 0;
    for (const auto& v : views) n += v.batches.size() + v.particles.size();
    return n;
  }
};

}  // namespace engine
