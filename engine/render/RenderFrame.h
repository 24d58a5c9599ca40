#pragma once
#include <memory>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Mat4.h"
#include "engine/render/Mesh.h"

namespace engine {

// One drawn copy of a mesh: where, and the colours of its material slots.
struct InstanceData {
  Mat4 model;
  Color slotColors[Mesh::kMaxSlots];
};

// Every visible copy of one mesh: one instanced draw.
struct DrawBatch {
  std::shared_ptr<const Mesh> mesh;
  std::vector<InstanceData> instances;
};

struct LightData {
  LightType type = LightType::Point;
  Vec3 position;
  Vec3 direction;  // spot lights: where the cone points
  Color color;     // times intensity
  float range = 10;
  float cosHalfAngle = 0;  // spot lights
};

// What one camera sees.
struct CameraView {
  Mat4 view;
  Mat4 projection;
  Vec3 position;
  std::vector<DrawBatch> batches;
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

  size_t drawCount() const {
    size_t n = 0;
    for (const auto& v : views) n += v.batches.size();
    return n;
  }
};

}  // namespace engine
