#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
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
    data.perVertex = light->renderMode == LightRenderMode::PerVertex;
    float reach = Vec3::Distance(data.position, viewer) - light->range;
    local.emplace_back(reach, data);
  }
  std::sort(local.begin(), local.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < local.size() && i < RenderFrame::kMaxLights; ++i) frame.lights.push_back(local[i].second);
}

// Bit i set when lights[i] can reach a sphere: within its range and, for a spot light narrower
// than a half space, not wholly behind it.
uint32_t LightsReaching(const std::vector<LightData>& lights, const Vec3& center, float radius) {
  uint32_t mask = 0;
  for (size_t i = 0; i < lights.size(); ++i) {
    const LightData& light = lights[i];
    Vec3 offset = center - light.position;
    float reach = light.range + radius;
    if (offset.SqrLength() >= reach * reach) continue;
    if (light.type == LightType::Spot && light.cosHalfAngle > 0 && Vec3::Dot(offset, light.direction) < -radius) {
      continue;
    }
    mask |= 1u << i;
  }
  return mask;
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

// How far a view shows things: to its reach, and no farther along the view than the end of the fog, past which
// everything is fog colour.
struct Sight {
  Vec3 position;
  Vec3 forward;
  float reach;
  float fogEnd;

  // Whether a sphere lies wholly past what the view shows; cull: a nearer reach for it, when above zero.
  bool Hides(const Vec3& center, float radius, float cull = 0) const {
    float nearest = Vec3::Distance(center, position) - radius;
    return nearest > (cull > 0 ? std::min(cull, reach) : reach) ||
           Vec3::Dot(center - position, forward) - radius > fogEnd;
  }
};

// The particles the camera can see, in one batch per blend kind; the alpha-blended ones farthest
// first, so nearer ones cover them.
void AddParticles(const RenderWorld& world, const Frustum& frustum, const Sight& sight, CameraView& view) {
  ParticleBatch additive{ParticleBlend::Additive, {}};
  ParticleBatch alpha{ParticleBlend::Alpha, {}};
  std::vector<ParticleQuad> quads;
  for (const ParticleSystem* system : world.particleSystems()) {
    if (system->particleCount() == 0) continue;
    quads.clear();
    system->AppendQuads(quads);
    auto& into = system->blend == ParticleBlend::Additive ? additive.quads : alpha.quads;
    for (const ParticleQuad& q : quads) {
      float radius = q.size * 0.71f;
      if (!frustum.IntersectsSphere(q.position, radius) || sight.Hides(q.position, radius)) continue;
      into.push_back(q);
    }
  }
  auto distance = [&](const ParticleQuad& q) { return (q.position - view.position).SqrLength(); };
  std::sort(alpha.quads.begin(), alpha.quads.end(),
            [&](const ParticleQuad& a, const ParticleQuad& b) { return distance(a) > distance(b); });
  for (ParticleBatch* batch : {&alpha, &additive}) {
    if (!batch->quads.empty()) view.particles.push_back(std::move(*batch));
  }
}

// The copy of a mesh to draw: cut into cells where per-vertex lights reach it, without its details
// where it lies wholly beyond their reach (distance: to its nearest point).
const std::shared_ptr<const Mesh>& MeshFor(const std::shared_ptr<const Mesh>& mesh, bool cut, float distance) {
  if (cut) return mesh->cells();
  if (mesh->far() && distance > mesh->farFrom()) return mesh->far();
  return mesh;
}

CameraView BuildView(const RenderWorld& world, const Camera& camera, float aspect, const RenderFrame& frame,
                     float drawDistance) {
  const Atmosphere& atmosphere = frame.atmosphere;
  const Transform& t = camera.transform();
  CameraView view;
  view.position = t.position();
  view.forward = t.forward().Normalized();
  view.view = Mat4::View(view.position, t.rotation());
  view.projection = Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
  Frustum frustum(view.projection * view.view);
  const Sight sight{view.position, view.forward, camera.farClipPlane * drawDistance,
                    atmosphere.fog ? atmosphere.fogEndDistance : std::numeric_limits<float>::infinity()};
  InstanceBatcher batcher;
  InstanceBatcher translucent;
  uint32_t perVertex = frame.perVertexLights();
  for (const MeshRenderer* r : world.renderers()) {
    if (!r->mesh) continue;
    Mat4 model = WorldMatrix(r->transform());
    const Bounds& b = r->mesh->bounds();
    Vec3 center = model.TransformPoint(b.center());
    float radius = b.radius() * model.MaxScale();
    if (!frustum.IntersectsSphere(center, radius)) continue;
    int layer = Mathf::Clamp(r->gameObject()->layer, 0, 31);
    if (sight.Hides(center, radius, camera.layerCullDistances[layer] * drawDistance)) continue;
    float distance = Vec3::Distance(center, view.position) - radius;
    InstanceData instance{model, {}};
    bool seeThrough = r->mesh->seeThrough();
    for (int slot = 0; slot < Mesh::kMaxSlots; ++slot) {
      instance.slotColors[slot] = r->SlotColor(slot);
      seeThrough = seeThrough || instance.slotColors[slot].a < 1;
    }
    uint32_t lights = LightsReaching(frame.lights, center, radius);
    // Lights worked out per vertex need the surfaces cut into cells; elsewhere the plain mesh is cheaper.
    bool cut = (lights & perVertex) != 0 && r->mesh->cells();
    // They cost little and fade to nothing out of reach, so every copy of a mesh that is not cut into cells takes
    // them all: copies under different ones still go out in one draw.
    if (cut || !r->mesh->cells()) lights |= perVertex;
    (seeThrough ? translucent : batcher).Add(MeshFor(r->mesh, cut, distance), instance, lights);
  }
  view.batches = batcher.Take();
  SortForEarlyDepth(view);
  for (DrawBatch& batch : translucent.Take()) {
    batch.translucent = true;
    view.batches.push_back(std::move(batch));
  }
  AddParticles(world, frustum, sight, view);
  return view;
}

}  // namespace

RenderFrame FrameBuilder::Build(const RenderWorld& world, const Scene* activeScene, float aspect, float drawDistance) {
  RenderFrame frame;
  frame.atmosphere = ChooseAtmosphere(world, activeScene);
  std::vector<const Camera*> cameras(world.cameras().begin(), world.cameras().end());
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  Vec3 viewer = cameras.empty() ? Vec3{} : cameras.front()->transform().position();
  AddLights(world, viewer, frame);
  for (const Camera* camera : cameras) {
    frame.views.push_back(BuildView(world, *camera, aspect, frame, drawDistance));
  }
  return frame;
}

}  // namespace engine
