#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

Mat4 WorldMatrix(const Transform& t) { return Mat4::TRS(t.position(), t.rotation(), t.lossyScale()); }

Atmosphere ChooseAtmosphere(const RenderWorld& world, const Scene* activeScene) {
  const auto& all = world.settings();
  for (const RenderSettings* s : all) {
    if (s->gameObject()->scene() == activeScene) return *s;
  }
  return all.empty() ? Atmosphere{} : Atmosphere(*all.front());
}

void AddLights(const RenderWorld& world, const Vec3& viewer, RenderFrame& frame) {
  std::vector<std::pair<float, LightData>> local;
  for (const Light* light : world.lights()) {
    const Transform& t = light->transform();
    Color c{light->color.r * light->intensity, light->color.g * light->intensity, light->color.b * light->intensity};
    if (light->type == LightType::Directional) {
      if (!frame.hasSun) {
        frame.hasSun = true;
        frame.sunDirection = t.forward().Normalized();
        frame.sunColor = c;
      }
      continue;
    }
    LightData data;
    data.type = light->type;
    data.position = t.position();
    data.direction = t.forward().Normalized();
    data.color = c;
    data.range = light->range;
    data.cosHalfAngle = std::cos(light->spotAngle * 0.5f * Mathf::kDeg2Rad);
    float reach = Vec3::Distance(data.position, viewer) - light->range;
    local.emplace_back(reach, data);
  }
  std::sort(local.begin(), local.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < local.size() && i < RenderFrame::kMaxLights; ++i) frame.lights.push_back(local[i].second);
}

// Drawing what is near first lets the depth test skip the hidden parts of what comes later:
// small meshes (cars, the bike) before large ones (road tiles), each mesh's copies nearest first.
void SortForEarlyDepth(CameraView& view) {
  for (DrawBatch& batch : view.batches) {
    Vec3 center = batch.mesh->bounds().center();
    auto distance = [&](const InstanceData& i) { return (i.model.TransformPoint(center) - view.position).SqrLength(); };
    std::sort(batch.instances.begin(), batch.instances.end(),
              [&](const InstanceData& a, const InstanceData& b) { return distance(a) < distance(b); });
  }
  std::stable_sort(view.batches.begin(), view.batches.end(), [](const DrawBatch& a, const DrawBatch& b) {
    return a.mesh->bounds().radius() < b.mesh->bounds().radius();
  });
}

CameraView BuildView(const RenderWorld& world, const Camera& camera, float aspect, const Atmosphere& atmosphere) {
  const Transform& t = camera.transform();
  CameraView view;
  view.position = t.position();
  view.view = Mat4::View(view.position, t.rotation());
  view.projection = Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
  Frustum frustum(view.projection * view.view);
  // Past the end of the fog everything is fog colour: nothing there needs drawing.
  float seen = atmosphere.fog ? std::min(camera.farClipPlane, atmosphere.fogEndDistance) : camera.farClipPlane;
  InstanceBatcher batcher;
  for (const MeshRenderer* r : world.renderers()) {
    if (!r->mesh) continue;
    Mat4 model = WorldMatrix(r->transform());
    const Bounds& b = r->mesh->bounds();
    Vec3 center = model.TransformPoint(b.center());
    float radius = b.radius() * model.MaxScale();
    if (!frustum.IntersectsSphere(center, radius)) continue;
    int layer = Mathf::Clamp(r->gameObject()->layer, 0, 31);
    float cull = camera.layerCullDistances[layer] > 0 ? std::min(camera.layerCullDistances[layer], seen) : seen;
    if (Vec3::Distance(center, view.position) - radius > cull) continue;
    InstanceData instance{model, {}};
    for (int slot = 0; slot < Mesh::kMaxSlots; ++slot) instance.slotColors[slot] = r->SlotColor(slot);
    batcher.Add(r->mesh, instance);
  }
  view.batches = batcher.Take();
  SortForEarlyDepth(view);
  return view;
}

}  // namespace

RenderFrame FrameBuilder::Build(const RenderWorld& world, const Scene* activeScene, float aspect) {
  RenderFrame frame;
  frame.atmosphere = ChooseAtmosphere(world, activeScene);
  std::vector<const Camera*> cameras(world.cameras().begin(), world.cameras().end());
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  Vec3 viewer = cameras.empty() ? Vec3{} : cameras.front()->transform().position();
  AddLights(world, viewer, frame);
  for (const Camera* camera : cameras) frame.views.push_back(BuildView(world, *camera, aspect, frame.atmosphere));
  return frame;
}

}  // namespace engine
