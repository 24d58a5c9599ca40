/*
 * Feeds an object's particles to the renderer through RenderWorld, where the system is listed
 * while enabled. Update advances the simulation, and AppendQuads then turns the live particles
 * into world-space quads without changing them. The simulation space decides which of the two
 * applies the transform.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// Differs for systems played at different places, so copies of one effect do not look alike.
uint64_t PlaceBits(const Vec3& p) {
  // Cells are 1/16 unit wide, so x = 0.5 gives 8. Going through a signed integer keeps negative
  // coordinates defined.
  auto cell = [](float v) { return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 16))); };
  return cell(p.x) * 73856093u ^ cell(p.y) * 19349663u ^ cell(p.z) * 83492791u;
}

}  // namespace

void ParticleSystem::Play() { ParticleEmitter::Play(PlaceBits(transform().position())); }

void ParticleSystem::OnEnable() { Engine::Current().Get<RenderWorld>().Add(this); }

void ParticleSystem::OnDisable() { Engine::Current().Get<RenderWorld>().Remove(this); }

void ParticleSystem::Update() {
  // Local space passes null because AppendQuads applies the transform later; doing both would move
  // particles twice.
  Step(Time::deltaTime(), simulationSpace == ParticleSpace::World ? &transform() : nullptr);
}

void ParticleSystem::AppendQuads(std::vector<ParticleQuad>& out) const {
  const Transform& t = transform();
  bool local = simulationSpace == ParticleSpace::Local;
  for (const Particle& p : particles()) {
    ParticleQuad quad;
    quad.position = local ? t.TransformPoint(p.position) : p.position;
    quad.size = SizeOf(p);
    quad.color = ColorOf(p);
    out.push_back(quad);
  }
}

}  // namespace engine
